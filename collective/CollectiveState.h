#pragma once

#include <vector>

#include "collective/CollectivePrintData.h"
#include "storage/SubsystemState.h"

struct StanZbiorczego {
  // The collective order to print: its header and its lines (liczba + 1
  // slots, the ones beyond the stored lines empty).
  NaglowekZbiorczego zbiorczy_naglowek;
  std::vector<PozycjaZbiorczego> zbiorcze_pozycje;
  // The document kind the cyclic documents window shows.
  int cykl_pzs = 0;
};

inline StanZbiorczego& stan_zbiorczego() { return stan_podsystemu<StanZbiorczego>(); }
