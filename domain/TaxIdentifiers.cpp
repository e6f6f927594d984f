/*
 * Checks NIP, REGON and PESEL numbers by one path: read the digits, settle the length, then
 * compare a weighted sum with the last digit. The length must come first, because the sums read
 * fixed positions of the digit array. A PESEL has its birth date tested last.
 */
#include "domain/TaxIdentifiers.h"

#include <QDate>

namespace {

int suma_wazona(const NumberDigits& c, const int* wagi, int ile) {
  int suma = 0;
  for (int i = 0; i < ile; ++i) suma += wagi[i] * c.cyfry[i];
  return suma;
}

int liczba(const NumberDigits& c, int od, int ile) {
  int w = 0;
  for (int i = od; i < od + ile; ++i) w = w * 10 + c.cyfry[i];
  return w;
}

}  // namespace

NumberError sprawdz_nip(QStringView tekst) {
  const NumberDigits c = cyfry_numeru(tekst, true);
  if (const NumberError dl = c.dlugosc(10); dl != NumberError::None) return dl;
  static constexpr int wagi[9] = {6, 5, 7, 2, 3, 4, 5, 6, 7};
  const int reszta = suma_wazona(c, wagi, 9) % 11;
  // 8567346215 sums to 203, and 203 % 11 = 5 matches its last digit. A remainder of 10 equals no
  // single digit, so such a number fails without a test of its own.
  return reszta == c.cyfry[9] ? NumberError::None : NumberError::WrongCheckDigit;
}

NumberError sprawdz_regon(QStringView tekst) {
  const NumberDigits c = cyfry_numeru(tekst, false);
  if (c.obceZnaki) return NumberError::ForbiddenCharacters;
  if (c.liczba == 0) return NumberError::Empty;
  if (c.liczba < 9) return NumberError::TooFewDigits;
  if (c.liczba > 14) return NumberError::TooManyDigits;
  if (c.liczba != 9 && c.liczba != 14) return NumberError::WrongDigitCount;
  static constexpr int wagi9[8] = {8, 9, 2, 3, 4, 5, 6, 7};
  static constexpr int wagi14[13] = {2, 4, 8, 5, 0, 9, 7, 3, 6, 1, 2, 4, 8};
  // A 14-digit REGON (a local unit) begins with the 9-digit REGON of its
  // owner, which must be right on its own.
  if (c.liczba == 14 && suma_wazona(c, wagi9, 8) % 11 % 10 != c.cyfry[8]) return NumberError::WrongCheckDigit;
  // Serves both as the number of weighted digits and as the index of the check digit.
  const int n = c.liczba - 1;
  const int reszta = suma_wazona(c, c.liczba == 9 ? wagi9 : wagi14, n) % 11 % 10;
  return reszta == c.cyfry[n] ? NumberError::None : NumberError::WrongCheckDigit;
}

NumberError sprawdz_pesel(QStringView tekst) {
  const NumberDigits c = cyfry_numeru(tekst, false);
  if (const NumberError dl = c.dlugosc(11); dl != NumberError::None) return dl;
  static constexpr int wagi[10] = {1, 3, 7, 9, 1, 3, 7, 9, 1, 3};
  // The outer % 10 matters when the sum ends in 0: 10 - 0 would give 10 instead of the digit 0.
  if ((10 - suma_wazona(c, wagi, 10) % 10) % 10 != c.cyfry[10]) return NumberError::WrongCheckDigit;
  // The month carries the century: +80 the 1800s, +0 the 1900s, +20 the
  // 2000s, +40 the 2100s, +60 the 2200s.
  const int mm = liczba(c, 2, 2);
  static constexpr int stulecia[5] = {1900, 2000, 2100, 2200, 1800};
  // Month 32 gives 32 % 20 = 12 and index 32 / 20 = 1, so December of a year from 2000 on. Values
  // such as 13 or 20 leave month 13 or 0, which the date test refuses.
  const int miesiac = mm % 20;
  const int rok = stulecia[mm / 20] + liczba(c, 0, 2);
  return QDate::isValid(rok, miesiac, liczba(c, 4, 2)) ? NumberError::None : NumberError::WrongDate;
}

QString normalizuj_identyfikator(QStringView tekst) {
  const NumberDigits c = cyfry_numeru(tekst, true);
  // No check digit is tested, so part of a number can be normalized too. More than 32 digits come
  // back as typed, since the array holds only the first 32.
  if (c.obceZnaki || c.liczba == 0 || c.liczba > static_cast<int>(c.cyfry.size())) {
    return tekst.trimmed().toString();
  }
  QString w(c.liczba, Qt::Uninitialized);
  for (int i = 0; i < c.liczba; ++i) w[i] = QLatin1Char(static_cast<char>('0' + c.cyfry[i]));
  return w;
}
