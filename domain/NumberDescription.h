#pragma once

#include <QString>

#include "domain/AccountRules.h"
#include "domain/NumberCheck.h"

// What the label beside a number's boxes says: for a wrong number its reason
// (in red), for a right account the name of its bank; nothing while the boxes
// are empty.
struct NumberDescription {
  bool blad = false;
  QString tekst;
};
NumberDescription opis_konta(const AccountParts& konto);
NumberDescription opis_numeru(NumberError blad);
