#pragma once

#include "printing/PrintState.h"

// A printing class that meets an error while drawing a copy reports it and
// marks the run here; the dispatcher then drops the whole run, so a
// printout that did not come out as shown is neither sent nor stored.
inline void oznacz_blad_wydruku() { stan_wydruku().BladWydruku = true; }
