#pragma once

#include <QString>
#include <QStringView>

#include "domain/NumberDescription.h"

// The individual contribution account (NRS) ZUS gives each payer: 26 digits
// checked as any account by their NRB check digits, built as ZUS publishes
// it: the check digits, ZUS's sort code 60000002, the fixed part 026 and
// the payer's 13-digit identifier, whose last ten digits are the payer's
// NIP (2 + 8 + 3 + 13).

enum class NrsAssessment {
  Valid,
  // Built as an NRS, but its identifier part is not the NIP of the payer.
  OtherNip,
  // Valid check digits, but another sort code than ZUS's or no fixed part
  // 026 after it: kept, marked as unusual for the user to look at.
  UnusualSortCode,
  UnusualFixedPart,
  Wrong,
};

// The sort code of ZUS in an NRS and the fixed part after it.
inline const QString kNumerRozliczeniowyZus = QStringLiteral("60000002");
inline const QString kCzescStalaNrs = QStringLiteral("026");

// The NRS as typed (blanks and dashes allowed) judged; an empty text is
// Bledny. A payer's NIP that is a valid NIP is compared with the
// identifier part; any other (empty, wrong) is not.
NrsAssessment ocen_nrs(QStringView tekst, QStringView nipPlatnika = {});

// What the label beside an NRS box says: the reason of a wrong one, the
// unusual build or the other NIP (marked, but kept), or that it is a
// contribution account; nothing for an empty box.
NumberDescription opis_nrs(QStringView tekst, QStringView nipPlatnika = {});

// Where a payer finds the NRS, for the boxes that ask for it.
inline const QString kGdzieNrs = QStringLiteral(
    "Numer rachunku składkowego (NRS) ZUS podaje w piśmie do płatnika z numerem rachunku; "
    "widać go też po zalogowaniu w serwisie eZUS (dawniej PUE ZUS), w danych płatnika.");
