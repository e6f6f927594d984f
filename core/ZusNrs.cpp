#include "core/ZusNrs.h"

#include "core/AccountCheck.h"

OcenaNrs ocen_nrs(QStringView tekst) {
  // Only blanks and dashes may stand between the digits.
  for (const QChar c : tekst) {
    if (!c.isDigit() && c != QLatin1Char(' ') && c != QLatin1Char('-')) return OcenaNrs::Bledny;
  }
  if (sprawdz_konto(tekst) != BladNumeru::Brak) return OcenaNrs::Bledny;
  const CyfryNumeru c = cyfry_numeru(tekst, false);
  for (int i = 0; i < kNumerRozliczeniowyZus.size(); ++i) {
    if (c.cyfry[2 + i] != kNumerRozliczeniowyZus[i].digitValue())
      return OcenaNrs::NietypowyNumerRozliczeniowy;
  }
  return OcenaNrs::Poprawny;
}

OpisNumeru opis_nrs(QStringView tekst) {
  switch (ocen_nrs(tekst)) {
    case OcenaNrs::Poprawny: return {false, QStringLiteral("rachunek składkowy ZUS")};
    case OcenaNrs::NietypowyNumerRozliczeniowy:
      return {true, QStringLiteral("nietypowy numer rozliczeniowy dla NRS")};
    case OcenaNrs::Bledny: break;
  }
  return opis_numeru(sprawdz_konto(tekst));
}
