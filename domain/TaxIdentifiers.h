#pragma once

#include <QString>
#include <QStringView>

#include "domain/NumberCheck.h"

// The Polish identifiers of firms and persons, each with its check digit.
// They may be typed with blanks and dashes; a NIP also with "PL" before it.

// NIP: 10 digits; the first nine weighted 6, 5, 7, 2, 3, 4, 5, 6, 7 give,
// modulo 11, the tenth (a remainder of 10 is never a valid NIP).
NumberError sprawdz_nip(QStringView tekst);

// REGON: 9 digits (weights 8, 9, 2, 3, 4, 5, 6, 7) or 14 digits (weights
// 2, 4, 8, 5, 0, 9, 7, 3, 6, 1, 2, 4, 8), the last digit the sum modulo 11,
// a remainder of 10 giving 0.
NumberError sprawdz_regon(QStringView tekst);

// PESEL: 11 digits; weights 1, 3, 7, 9 repeated over the first ten, the
// eleventh completes the sum to a multiple of 10; the first six are the
// birth date YYMMDD with the century in the month: 81–92 the 1800s,
// 01–12 the 1900s, 21–32 the 2000s, 41–52 the 2100s, 61–72 the 2200s.
NumberError sprawdz_pesel(QStringView tekst);

// The digits of an identifier however written ("PL 856-734-62-15" gives
// "8567346215"), so that a search by NIP finds it; the text as typed, trimmed,
// when it holds anything else than digits, separators and a leading "PL".
QString normalizuj_identyfikator(QStringView tekst);
