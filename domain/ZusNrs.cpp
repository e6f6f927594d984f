/*
 * Judges a contribution account step by step, from the account check through the sort code and the
 * fixed part to the payer's NIP, and turns the first step that fails into a text for the label.
 * The order matters: the later steps read digits by their position, which means something only
 * once the account check has passed.
 */
#include "domain/ZusNrs.h"

#include "domain/AccountCheck.h"
#include "domain/TaxIdentifiers.h"

namespace {

bool zgodne(const NumberDigits& c, int od, const QString& wzor) {
  for (int i = 0; i < wzor.size(); ++i) {
    if (c.cyfry[od + i] != wzor[i].digitValue()) return false;
  }
  return true;
}

}  // namespace

NrsAssessment ocen_nrs(QStringView tekst, QStringView nipPlatnika) {
  // Only blanks and dashes may stand between the digits.
  for (const QChar c : tekst) {
    if (!c.isDigit() && c != QLatin1Char(' ') && c != QLatin1Char('-')) return NrsAssessment::Wrong;
  }
  if (sprawdz_konto(tekst) != NumberError::None) return NrsAssessment::Wrong;
  const NumberDigits c = cyfry_numeru(tekst, false);
  // Counted from 0, the sort code fills digits 2 to 9, the fixed part 10 to 12 and the NIP 16 to
  // 25.
  if (!zgodne(c, 2, kNumerRozliczeniowyZus)) return NrsAssessment::UnusualSortCode;
  if (!zgodne(c, 10, kCzescStalaNrs)) return NrsAssessment::UnusualFixedPart;
  if (sprawdz_nip(nipPlatnika) == NumberError::None) {
    const NumberDigits nip = cyfry_numeru(nipPlatnika, true);
    for (int i = 0; i < 10; ++i) {
      if (c.cyfry[16 + i] != nip.cyfry[i]) return NrsAssessment::OtherNip;
    }
  }
  return NrsAssessment::Valid;
}

NumberDescription opis_nrs(QStringView tekst, QStringView nipPlatnika) {
  switch (ocen_nrs(tekst, nipPlatnika)) {
    case NrsAssessment::Valid: return {false, QStringLiteral("rachunek składkowy ZUS")};
    case NrsAssessment::OtherNip: return {true, QStringLiteral("NRS nie kończy się NIP-em płatnika")};
    case NrsAssessment::UnusualSortCode:
      return {true, QStringLiteral("nietypowy numer rozliczeniowy dla NRS")};
    case NrsAssessment::UnusualFixedPart:
      return {true, QStringLiteral("brak części stałej 026 po numerze ZUS")};
    case NrsAssessment::Wrong: break;
  }
  // Wrong carries no reason of its own, so the result of the account check is described instead.
  return opis_numeru(sprawdz_konto(tekst));
}
