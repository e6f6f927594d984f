#include "zus_tax/ZusNrs.h"

#include "zus_tax/PaymentRules.h"
#include "zus_tax/TaxMicroAccount.h"

OcenaNrs ocen_nrs(const QString& tekst) {
  // Only blanks and dashes may stand between the digits.
  for (const QChar c : tekst) {
    if (!c.isDigit() && c != QLatin1Char(' ') && c != QLatin1Char('-')) return OcenaNrs::Bledny;
  }
  const QString cyfry = wyluskaj_numeryczny_nip(tekst);
  if (!nrb_poprawny_lokalnie(cyfry)) return OcenaNrs::Bledny;
  if (cyfry.mid(2, 8) != kNumerRozliczeniowyZus) return OcenaNrs::NietypowyNumerRozliczeniowy;
  return OcenaNrs::Poprawny;
}
