#include "domain/ZusNrs.h"

#include "domain/AccountCheck.h"
#include "domain/TaxIdentifiers.h"

namespace {

bool zgodne(const CyfryNumeru& c, int od, const QString& wzor) {
  for (int i = 0; i < wzor.size(); ++i) {
    if (c.cyfry[od + i] != wzor[i].digitValue()) return false;
  }
  return true;
}

}  // namespace

OcenaNrs ocen_nrs(QStringView tekst, QStringView nipPlatnika) {
  // Only blanks and dashes may stand between the digits.
  for (const QChar c : tekst) {
    if (!c.isDigit() && c != QLatin1Char(' ') && c != QLatin1Char('-')) return OcenaNrs::Bledny;
  }
  if (sprawdz_konto(tekst) != BladNumeru::Brak) return OcenaNrs::Bledny;
  const CyfryNumeru c = cyfry_numeru(tekst, false);
  if (!zgodne(c, 2, kNumerRozliczeniowyZus)) return OcenaNrs::NietypowyNumerRozliczeniowy;
  if (!zgodne(c, 10, kCzescStalaNrs)) return OcenaNrs::NietypowaCzescStala;
  if (sprawdz_nip(nipPlatnika) == BladNumeru::Brak) {
    const CyfryNumeru nip = cyfry_numeru(nipPlatnika, true);
    for (int i = 0; i < 10; ++i) {
      if (c.cyfry[16 + i] != nip.cyfry[i]) return OcenaNrs::InnyNip;
    }
  }
  return OcenaNrs::Poprawny;
}

OpisNumeru opis_nrs(QStringView tekst, QStringView nipPlatnika) {
  switch (ocen_nrs(tekst, nipPlatnika)) {
    case OcenaNrs::Poprawny: return {false, QStringLiteral("rachunek składkowy ZUS")};
    case OcenaNrs::InnyNip: return {true, QStringLiteral("NRS nie kończy się NIP-em płatnika")};
    case OcenaNrs::NietypowyNumerRozliczeniowy:
      return {true, QStringLiteral("nietypowy numer rozliczeniowy dla NRS")};
    case OcenaNrs::NietypowaCzescStala:
      return {true, QStringLiteral("brak części stałej 026 po numerze ZUS")};
    case OcenaNrs::Bledny: break;
  }
  return opis_numeru(sprawdz_konto(tekst));
}
