/*
 * Lays out the 24 digits after the check digits in an array, has the check digits computed from
 * them, and writes both as text. Recognition compares an account with the same opening digits.
 */
#include "domain/TaxMicroAccount.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "domain/AccountCheck.h"
#include "domain/TaxIdentifiers.h"

namespace {

// The sort code of the tax administration's micro-accounts and "222".
constexpr std::uint8_t kPoczatek[11] = {1, 0, 1, 0, 0, 0, 7, 1, 2, 2, 2};

}  // namespace

std::optional<QString> mikrorachunek_podatkowy(QStringView nipLubPesel) {
  const NumberDigits c = cyfry_numeru(nipLubPesel, true);
  const bool nip = c.liczba == 10 && sprawdz_nip(nipLubPesel) == NumberError::None;
  // sprawdz_pesel takes no "PL", so a prefixed PESEL gives no account although its digits were
  // counted above.
  const bool pesel = c.liczba == 11 && sprawdz_pesel(nipLubPesel) == NumberError::None;
  if (!nip && !pesel) return std::nullopt;

  std::uint8_t cyfry[24] = {};
  std::copy(std::begin(kPoczatek), std::end(kPoczatek), cyfry);
  cyfry[11] = nip ? 2 : 1;
  // The array starts zeroed, which supplies the filling: a NIP leaves two zeros at the end, a
  // PESEL one.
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
  // The call below picks the kind by length alone, so the length must be matched to the type here.
  if (dlugosc == 0 || cyfry_numeru(identyfikator, typ == u"N").liczba != dlugosc) return std::nullopt;
  return mikrorachunek_podatkowy(identyfikator);
}

bool jest_mikrorachunkiem(QStringView rachunek) {
  const NumberDigits c = cyfry_numeru(rachunek, true);
  if (c.liczba != 26 || c.obceZnaki) return false;
  for (int i = 0; i < 11; ++i) {
    // The offset of 2 skips the check digits, which are not verified.
    if (c.cyfry[2 + i] != kPoczatek[i]) return false;
  }
  return true;
}
