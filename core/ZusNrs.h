#pragma once

#include <QString>
#include <QStringView>

#include "core/NumberStatusLabel.h"

// The individual contribution account (NRS) ZUS gives each payer: 26 digits
// whose sort code is ZUS's 60000002, checked as any account by its NRB
// check digits.

enum class OcenaNrs {
  Poprawny,
  // Valid check digits, but another sort code than ZUS's: kept, marked as
  // unusual for the user to look at.
  NietypowyNumerRozliczeniowy,
  Bledny,
};

// The sort code of ZUS in an NRS.
inline const QString kNumerRozliczeniowyZus = QStringLiteral("60000002");

// The NRS as typed (blanks and dashes allowed) judged; an empty text is
// Bledny.
OcenaNrs ocen_nrs(QStringView tekst);

// What the label beside an NRS box says: the reason of a wrong one, the
// unusual sort code (marked, but kept), or that it is a contribution
// account; nothing for an empty box.
OpisNumeru opis_nrs(QStringView tekst);
