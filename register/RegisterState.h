#pragma once

#include <QString>
#include <optional>

#include "storage/PagedRows.h"
#include "storage/SubsystemState.h"

// What the register hands the printout of its list ("Drukuj listę"): the
// rows of the group shown as the list reads them (read again row by row
// while the printout is drawn, never held whole), their kind (0 bank
// transfers, 1 ZUS payments, 2 tax payments) and the group's name.
struct RegisterState {
  std::optional<PagedRows::Part> lista_do_wydruku;
  int rodzaj_listy = 0;
  QString tytul_listy;
  // The document kind the register shows (0 bank transfers, 1 ZUS payments,
  // 2 tax payments).
  int rejestr_pzs = 0;
};

inline RegisterState& stan_rejestru() { return stan_podsystemu<RegisterState>(); }
