#include "core/TaxMicroAccount.h"

#include <cstdint>

#include "core/AccountCheck.h"
#include "core/TaxIdentifiers.h"

std::optional<QString> mikrorachunek_podatkowy(QStringView nipLubPesel) {
  const CyfryNumeru c = cyfry_numeru(nipLubPesel, true);
  const bool nip = c.liczba == 10 && sprawdz_nip(nipLubPesel) == BladNumeru::Brak;
  const bool pesel = c.liczba == 11 && sprawdz_pesel(nipLubPesel) == BladNumeru::Brak;
  if (!nip && !pesel) return std::nullopt;

  std::uint8_t cyfry[24] = {1, 0, 1, 0, 0, 0, 7, 1, 2, 2, 2, static_cast<std::uint8_t>(nip ? 2 : 1)};
  for (int i = 0; i < c.liczba; ++i) cyfry[12 + i] = c.cyfry[i];
  const int lk = cyfry_kontrolne_nrb(cyfry);
  QString w;
  w.reserve(26);
  w += QLatin1Char(static_cast<char>('0' + lk / 10));
  w += QLatin1Char(static_cast<char>('0' + lk % 10));
  for (const std::uint8_t d : cyfry) w += QLatin1Char(static_cast<char>('0' + d));
  return w;
}

std::optional<QString> mikrorachunek_podatkowy(QStringView typ, QStringView identyfikator) {
  const int dlugosc = typ == u"N" ? 10 : typ == u"P" ? 11 : 0;
  if (dlugosc == 0 || cyfry_numeru(identyfikator, typ == u"N").liczba != dlugosc) return std::nullopt;
  return mikrorachunek_podatkowy(identyfikator);
}
