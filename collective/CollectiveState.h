#pragma once

#include <vector>

#include "collective/CollectivePrintData.h"
#include "storage/SubsystemState.h"

struct CollectiveState {
  // The collective order to print: its header and its lines (liczba + 1
  // slots, the ones beyond the stored lines empty).
  CollectiveHeader zbiorczy_naglowek;
  std::vector<CollectiveItem> zbiorcze_pozycje;
  // The document kind the cyclic documents window shows.
  int cykl_pzs = 0;
};

inline CollectiveState& stan_zbiorczego() { return stan_podsystemu<CollectiveState>(); }
