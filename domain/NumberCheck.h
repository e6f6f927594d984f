#pragma once

#include <QString>
#include <QStringView>
#include <array>
#include <cstdint>

// What is wrong with a typed number (an account, NIP, REGON, PESEL); the
// checks return it without allocating anything, the screens show its short
// Polish reason.
enum class NumberError : std::uint8_t {
  None,                 // the number is right
  Empty,                // nothing typed
  ForbiddenCharacters,  // letters or signs other than blanks and dashes
  TooFewDigits,
  TooManyDigits,
  WrongDigitCount,   // between the two lengths a REGON may have
  WrongCheckDigits,  // account: the check digits do not match
  WrongSortCode,     // account: the sort code's own check digit
  WrongCheckDigit,   // NIP, REGON, PESEL
  WrongDate,         // PESEL: no such birth date
};

// "błędne cyfry kontrolne", "za mało cyfr", ...; empty for Brak.
QString powod_bledu(NumberError blad);

// The digits of a typed number. Blanks, dashes and dots between them are
// allowed, and where the caller says so a leading "PL" (any letter case).
// Up to 32 digits are kept; `liczba` counts all of them.
struct NumberDigits {
  std::array<std::uint8_t, 32> cyfry{};
  int liczba = 0;
  bool obceZnaki = false;  // something else than digits and separators

  // Brak when the text is exactly `ile` digits, else the reason.
  NumberError dlugosc(int ile) const;
};

NumberDigits cyfry_numeru(QStringView tekst, bool prefiksPL);
