#pragma once

#include <QStringView>
#include <cstdint>

#include "domain/AccountRules.h"
#include "domain/NumberCheck.h"

// The checks of a Polish account number (NRB): 2 check digits, the 8-digit
// sort code of the bank's unit and 16 digits of the account proper.
// - The check digits follow the IBAN rule: the 24 digits after them, then
//   "2521" (the letters PL) and the check digits, read as one number, leave
//   1 when divided by 97. They are 02..98: 00 and 01, which the division
//   cannot tell from 97 and 98, are refused.
// - The sort code has its own check digit: its first seven digits weighted
//   3, 9, 7, 1, 3, 9, 7 plus the eighth make a multiple of 10.
// A wrong sort code is reported before wrong check digits: a typing error in
// the sort code spoils both, and the sort code tells where it is.

// An account in any notation: blanks, dashes, a leading "PL".
NumberError sprawdz_konto(QStringView tekst);
// An account as the program stores it (check digits, bank number, account);
// Pusty when all three parts are empty.
NumberError sprawdz_konto(const AccountParts& konto);
// The digits of the three stored parts read as one number.
NumberDigits cyfry_konta(const AccountParts& konto);

// The two check digits (2..98) that make the 24 digits a valid account.
int cyfry_kontrolne_nrb(const std::uint8_t* cyfry24);
// Whether the 8 digits are a sort code with a right check digit.
bool numer_rozliczeniowy_poprawny(const std::uint8_t* cyfry8);
