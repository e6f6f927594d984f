#pragma once

#include <QString>
#include <optional>

// The tax micro-account of a payer: the account of the tax offices' bank
// for one taxpayer, derived from the NIP (or the PESEL of a person without
// a NIP). Its 24 digits after the check digits are "10100071222", "2" for a
// NIP or "1" for a PESEL, the identifier, and zeros.
//
// The check digits are computed here until the shared account routines of
// core take the NRB rule over; nrb_cyfry_kontrolne_lokalnie is the one
// place to point at them.

// The two NRB check digits of 24 account digits (sort code and account):
// 98 minus the remainder modulo 97 of the digits followed by "PL00" as
// digits (2521 00).
QString nrb_cyfry_kontrolne_lokalnie(const QString& cyfry24);

// Whether 26 digits carry valid NRB check digits.
bool nrb_poprawny_lokalnie(const QString& cyfry26);

// The micro-account (26 digits) for the identifier type "N" (NIP) or "P"
// (PESEL) and the identifier (dashes and blanks allowed); no value for
// another type or for an identifier whose own check digit is wrong.
std::optional<QString> mikrorachunek_podatkowy(const QString& typ, const QString& identyfikator);

// 26 account digits as printed for people: "88 1010 0071 2222 ...".
QString konto_do_pokazania(const QString& cyfry26);
