#pragma once

#include <QString>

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
OcenaNrs ocen_nrs(const QString& tekst);
