#include "domain/AccountCheck.h"

namespace {

// The remainder modulo 97 of the 24 digits followed by "2521" and the two
// given digits.
int reszta_nrb(const std::uint8_t* cyfry24, int lk1, int lk2) {
  // Fourteen digits at a time fit in 64 bits, so four divisions do.
  std::uint64_t r = 0;
  for (int i = 0; i < 24; ++i) {
    r = r * 10 + cyfry24[i];
    if (i == 13) r %= 97;
  }
  r %= 97;
  for (const int c : {2, 5, 2, 1, lk1, lk2}) r = r * 10 + std::uint64_t(c);
  return int(r % 97);
}

NumberError sprawdz_cyfry(const std::uint8_t* c) {
  if (!numer_rozliczeniowy_poprawny(c + 2)) return NumberError::WrongSortCode;
  // The rule gives 02..98 only; 00 and 01 leave the same remainders as 97
  // and 98 and would pass the division.
  if (c[0] == 0 && c[1] <= 1) return NumberError::WrongCheckDigits;
  if (reszta_nrb(c + 2, c[0], c[1]) != 1) return NumberError::WrongCheckDigits;
  return NumberError::None;
}

}  // namespace

int cyfry_kontrolne_nrb(const std::uint8_t* cyfry24) { return 98 - reszta_nrb(cyfry24, 0, 0); }

bool numer_rozliczeniowy_poprawny(const std::uint8_t* cyfry8) {
  static constexpr int wagi[7] = {3, 9, 7, 1, 3, 9, 7};
  int suma = cyfry8[7];
  for (int i = 0; i < 7; ++i) suma += wagi[i] * cyfry8[i];
  return suma % 10 == 0;
}

NumberError sprawdz_konto(QStringView tekst) {
  const NumberDigits c = cyfry_numeru(tekst, true);
  const NumberError dl = c.dlugosc(26);
  return dl != NumberError::None ? dl : sprawdz_cyfry(c.cyfry.data());
}

NumberDigits cyfry_konta(const AccountParts& konto) {
  NumberDigits razem;
  for (const QString* czesc : {&konto.lk, &konto.bank, &konto.rachunek}) {
    const NumberDigits c = cyfry_numeru(*czesc, false);
    razem.obceZnaki = razem.obceZnaki || c.obceZnaki;
    const int pojemnosc = static_cast<int>(razem.cyfry.size());
    for (int i = 0; i < c.liczba && i < pojemnosc && razem.liczba + i < pojemnosc; ++i) {
      razem.cyfry[razem.liczba + i] = c.cyfry[i];
    }
    razem.liczba += c.liczba;
  }
  return razem;
}

NumberError sprawdz_konto(const AccountParts& konto) {
  const NumberDigits c = cyfry_konta(konto);
  const NumberError dl = c.dlugosc(26);
  return dl != NumberError::None ? dl : sprawdz_cyfry(c.cyfry.data());
}
