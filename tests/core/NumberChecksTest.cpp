/*
 * Runs Polish account numbers, NIP, REGON and PESEL through their checks and compares the verdicts
 * with tables. A check takes the number as people write it, with spaces or hyphens, and gives one
 * reason even where several would fit, so the tables also settle which reason wins. The last tests
 * build on this: an identifier is brought to one spelling, and a tax account is made from a NIP or
 * PESEL and passed back through the account check.
 */
#include <gtest/gtest.h>

#include "domain/AccountCheck.h"
#include "domain/TaxIdentifiers.h"
#include "domain/TaxMicroAccount.h"

namespace {

struct Przypadek {
  const char* tekst;
  NumberError blad;
};

// Names the number and the verdict expected of it when a row fails; gtest evaluates it only then.
// For None nothing follows the arrow, as its reason is empty.
std::string opis(const Przypadek& p) {
  return std::string(p.tekst) + " → " + powod_bledu(p.blad).toStdString();
}

// Characters are judged before the count: with the letter O in place of a zero only 25 digits are
// left, yet the verdict is ForbiddenCharacters and not TooFewDigits. PL is dropped in front, in
// capitals or small letters, but not at the end. Separators alone count as an empty number.
TEST(SprawdzKonto, TableOfAccounts) {
  const Przypadek przypadki[] = {
      {"61109010140000071219812874", NumberError::None},
      {"PL61 1090 1014 0000 0712 1981 2874", NumberError::None},
      {"pl 61-1090-1014-0000-0712-1981-2874", NumberError::None},
      {"27 1140 2004 0000 3002 0135 5387", NumberError::None},
      {"88 1010 0071 2222 8567 3462 1500", NumberError::None},
      // The check digits changed.
      {"62109010140000071219812874", NumberError::WrongCheckDigits},
      // One digit of the account proper changed.
      {"61109010140000071219912874", NumberError::WrongCheckDigits},
      // Two neighbouring digits swapped.
      {"61109010140000701219812874", NumberError::WrongCheckDigits},
      // A sort code whose own check digit is wrong, with check digits that
      // make the whole number pass modulo 97.
      {"36109010150000071219812874", NumberError::WrongSortCode},
      // Check digits 00 and 01 pass the division like 97 and 98 but are
      // never given: refused.
      {"97102010260000000000000031", NumberError::None},
      {"00102010260000000000000031", NumberError::WrongCheckDigits},
      {"98102010260000000000000013", NumberError::None},
      {"01102010260000000000000013", NumberError::WrongCheckDigits},
      {"6110901014000007121981287", NumberError::TooFewDigits},
      {"611090101400000712198128740", NumberError::TooManyDigits},
      {"61109010140000O71219812874", NumberError::ForbiddenCharacters},
      {"DE61109010140000071219812874", NumberError::ForbiddenCharacters},
      {"61 1090 1014 0000 0712 1981 2874 PL", NumberError::ForbiddenCharacters},
      {"", NumberError::Empty},
      {"  - ", NumberError::Empty},
  };
  for (const Przypadek& p : przypadki) {
    EXPECT_EQ(sprawdz_konto(QString::fromUtf8(p.tekst)), p.blad) << opis(p);
  }
}

// The parts are judged joined, 2 + 8 + 16 digits, so spaces inside a part do no harm and a digit
// missing from the last one makes the whole too short. 1090x014 also leaves 25 digits, but the
// forbidden letter wins.
TEST(SprawdzKonto, TheThreeStoredPartsAreOneNumber) {
  EXPECT_EQ(sprawdz_konto(AccountParts{"61", "10901014", "0000071219812874"}), NumberError::None);
  EXPECT_EQ(sprawdz_konto(AccountParts{"61", "1090 1014", "0000 0712 1981 2874"}), NumberError::None);
  EXPECT_EQ(sprawdz_konto(AccountParts{"16", "10901014", "0000071219812874"}), NumberError::WrongCheckDigits);
  EXPECT_EQ(sprawdz_konto(AccountParts{"61", "10901014", "000007121981287"}), NumberError::TooFewDigits);
  EXPECT_EQ(sprawdz_konto(AccountParts{"61", "10901014", "00000712198128744"}), NumberError::TooManyDigits);
  EXPECT_EQ(sprawdz_konto(AccountParts{"61", "1090x014", "0000071219812874"}),
            NumberError::ForbiddenCharacters);
  EXPECT_EQ(sprawdz_konto(AccountParts{}), NumberError::Empty);
}

TEST(PowodBledu, ShortPolishReasons) {
  EXPECT_EQ(powod_bledu(NumberError::WrongCheckDigits), "błędne cyfry kontrolne");
  EXPECT_EQ(powod_bledu(NumberError::WrongSortCode), "błędny numer rozliczeniowy banku");
  EXPECT_EQ(powod_bledu(NumberError::TooFewDigits), "za mało cyfr");
  EXPECT_TRUE(powod_bledu(NumberError::None).isEmpty());
}

// The first nine digits times 6, 5, 7, 2, 3, 4, 5, 6, 7 are summed, and the remainder by 11 must
// be the tenth. 856734621 gives 203, which leaves 5; with the 4 and 6 swapped the sum is 201,
// which leaves 3. PL in front is dropped, the word NIP is not.
TEST(SprawdzNip, TableOfNips) {
  const Przypadek przypadki[] = {
      {"8567346215", NumberError::None},
      {"856-734-62-15", NumberError::None},
      {"PL 856 73 46 215", NumberError::None},
      {"5261040828", NumberError::None},
      {"8567346216", NumberError::WrongCheckDigit},
      {"8567364215", NumberError::WrongCheckDigit},
      // The weighted sum leaves 10: no last digit makes such a NIP valid.
      {"1000000160", NumberError::WrongCheckDigit},
      {"856734621", NumberError::TooFewDigits},
      {"85673462150", NumberError::TooManyDigits},
      {"NIP 8567346215", NumberError::ForbiddenCharacters},
      {"", NumberError::Empty},
  };
  for (const Przypadek& p : przypadki) EXPECT_EQ(sprawdz_nip(QString::fromUtf8(p.tekst)), p.blad) << opis(p);
}

// Unlike in a NIP, a remainder of 10 counts as 0 here: the first 13 digits of 12345678500010 give
// the weighted sum 219, which leaves 10 by 11, and the number rightly ends in 0. Ten digits lie
// between the two allowed lengths and have a verdict of their own.
TEST(SprawdzRegon, NineAndFourteenDigits) {
  const Przypadek przypadki[] = {
      {"123456785", NumberError::None},
      {"123-456-785", NumberError::None},
      {"123456786", NumberError::WrongCheckDigit},
      {"12345678512347", NumberError::None},
      {"12345678512348", NumberError::WrongCheckDigit},
      // A local unit's 14 digits begin with its owner's REGON: right 14th
      // digit, but the 9th wrong for the first nine.
      {"12345678500010", NumberError::None},
      {"12345678600015", NumberError::WrongCheckDigit},
      {"12345678", NumberError::TooFewDigits},
      {"1234567851", NumberError::WrongDigitCount},
      {"123456785123470", NumberError::TooManyDigits},
      {"12345678a", NumberError::ForbiddenCharacters},
  };
  for (const Przypadek& p : przypadki)
    EXPECT_EQ(sprawdz_regon(QString::fromUtf8(p.tekst)), p.blad) << opis(p);
}

// The month carries the century: as it is for the 1900s, plus 20 for the 2000s, 40 for the 2100s,
// 60 for the 2200s and 80 for the 1800s, so 82 is February 18xx. The WrongDate rows have right
// check digits, so nothing but the date can refuse them.
TEST(SprawdzPesel, CheckDigitAndBirthDateOfEachCentury) {
  const Przypadek przypadki[] = {
      {"44051401359", NumberError::None},  // 14 May 1944
      {"44051401358", NumberError::WrongCheckDigit},
      {"44051401366", NumberError::None},  // another serial number, its own check digit
      {"44051041359", NumberError::WrongCheckDigit},
      {"02210712340", NumberError::None},       // 7 January 2002
      {"00222900009", NumberError::None},       // 29 February 2000, a leap year
      {"99822812344", NumberError::None},       // 28 February 1899
      {"24422911111", NumberError::None},       // 29 February 2124
      {"50651511112", NumberError::None},       // 15 May 2250
      {"02130712349", NumberError::WrongDate},  // month 13
      {"01022900000", NumberError::WrongDate},  // 29 February 1901
      {"00422900005", NumberError::WrongDate},  // 29 February 2100, not a leap year
      {"4405140135", NumberError::TooFewDigits},
      {"440514013590", NumberError::TooManyDigits},
  };
  for (const Przypadek& p : przypadki)
    EXPECT_EQ(sprawdz_pesel(QString::fromUtf8(p.tekst)), p.blad) << opis(p);
}

// PL and separators go only where a number is left: PLAST keeps its first letters, and a name just
// loses the spaces around it.
TEST(NormalizujIdentyfikator, ANipFoundHoweverWritten) {
  for (const char* t :
       {"8567346215", "856-734-62-15", "PL 8567346215", "pl856 734 62 15", " 856.734.62.15 "}) {
    EXPECT_EQ(normalizuj_identyfikator(QString::fromUtf8(t)), "8567346215") << t;
  }
  EXPECT_EQ(normalizuj_identyfikator(u" Kowalski "), "Kowalski");
  EXPECT_EQ(normalizuj_identyfikator(u"PLAST"), "PLAST");
}

// The account reads as check digits, 10100071, 222, then 2 before a NIP or 1 before a PESEL, the
// identifier, and zeros up to 26 digits: 88 10100071 222 2 8567346215 00.
TEST(Mikrorachunek, FromNipOrPesel) {
  const struct {
    const char* identyfikator;
    const char* rachunek;
  } przypadki[] = {
      {"8567346215", "88101000712222856734621500"},
      {"PL 856-734-62-15", "88101000712222856734621500"},
      {"44051401359", "27101000712221440514013590"},
  };
  for (const auto& p : przypadki) {
    const auto r = mikrorachunek_podatkowy(QString::fromUtf8(p.identyfikator));
    ASSERT_TRUE(r) << p.identyfikator;
    EXPECT_EQ(*r, p.rachunek);
    EXPECT_EQ(sprawdz_konto(*r), NumberError::None);
  }
  // 123456785 is a right REGON and still gives no account. The last one is a right NIP with two
  // zeros behind it, which must not be cut down to ten digits.
  for (const char* zly : {"8567346216", "44051401358", "123456785", "", "856734621500"}) {
    EXPECT_FALSE(mikrorachunek_podatkowy(QString::fromUtf8(zly))) << zly;
  }
}

}  // namespace
