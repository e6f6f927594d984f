#include "zus_tax/ZusNrs.h"

#include "core/AccountCheck.h"

#include "zus_tax/PaymentRules.h"

OcenaNrs ocen_nrs(const QString& tekst) {
  // Only blanks and dashes may stand between the digits.
  for (const QChar c : tekst) {
    if (!c.isDigit() && c != QLatin1Char(' ') && c != QLatin1Char('-')) return OcenaNrs::Bledny;
  }
  const QString cyfry = wyluskaj_numeryczny_nip(tekst);
  if (sprawdz_konto(cyfry) != BladNumeru::Brak) return OcenaNrs::Bledny;
  if (cyfry.mid(2, 8) != kNumerRozliczeniowyZus) return OcenaNrs::NietypowyNumerRozliczeniowy;
  return OcenaNrs::Poprawny;
}
