#pragma once

#include <QString>
#include <QStringView>
#include <array>
#include <cstdint>

// What is wrong with a typed number (an account, NIP, REGON, PESEL); the
// checks return it without allocating anything, the screens show its short
// Polish reason.
enum class BladNumeru : std::uint8_t {
  Brak,               // the number is right
  Pusty,              // nothing typed
  NiedozwoloneZnaki,  // letters or signs other than blanks and dashes
  ZaMaloCyfr,
  ZaDuzoCyfr,
  ZlaLiczbaCyfr,             // between the two lengths a REGON may have
  BledneCyfryKontrolne,      // account: the check digits do not match
  BlednyNumerRozliczeniowy,  // account: the sort code's own check digit
  BlednaCyfraKontrolna,      // NIP, REGON, PESEL
  BlednaData,                // PESEL: no such birth date
};

// "błędne cyfry kontrolne", "za mało cyfr", ...; empty for Brak.
QString powod_bledu(BladNumeru blad);

// The digits of a typed number. Blanks, dashes and dots between them are
// allowed, and where the caller says so a leading "PL" (any letter case).
// Up to 32 digits are kept; `liczba` counts all of them.
struct CyfryNumeru {
  std::array<std::uint8_t, 32> cyfry{};
  int liczba = 0;
  bool obceZnaki = false;  // something else than digits and separators

  // Brak when the text is exactly `ile` digits, else the reason.
  BladNumeru dlugosc(int ile) const;
};

CyfryNumeru cyfry_numeru(QStringView tekst, bool prefiksPL);
