#pragma once

#include <QString>

#include "domain/AccountRules.h"
#include "domain/NumberCheck.h"

// What the label beside a number's boxes says: for a wrong number its reason
// (in red), for a right account the name of its bank; nothing while the boxes
// are empty.
struct OpisNumeru {
  bool blad = false;
  QString tekst;
};
OpisNumeru opis_konta(const CzesciKonta& konto);
OpisNumeru opis_numeru(BladNumeru blad);
