#include <gtest/gtest.h>

#include "domain/AccountCheck.h"
#include "domain/TaxIdentifiers.h"
#include "domain/TaxMicroAccount.h"

namespace {

struct Przypadek {
  const char* tekst;
  BladNumeru blad;
};

std::string opis(const Przypadek& p) {
  return std::string(p.tekst) + " → " + powod_bledu(p.blad).toStdString();
}

TEST(SprawdzKonto, TableOfAccounts) {
  const Przypadek przypadki[] = {
      {"61109010140000071219812874", BladNumeru::Brak},
      {"PL61 1090 1014 0000 0712 1981 2874", BladNumeru::Brak},
      {"pl 61-1090-1014-0000-0712-1981-2874", BladNumeru::Brak},
      {"27 1140 2004 0000 3002 0135 5387", BladNumeru::Brak},
      {"88 1010 0071 2222 8567 3462 1500", BladNumeru::Brak},
      // The check digits changed.
      {"62109010140000071219812874", BladNumeru::BledneCyfryKontrolne},
      // One digit of the account proper changed.
      {"61109010140000071219912874", BladNumeru::BledneCyfryKontrolne},
      // Two neighbouring digits swapped.
      {"61109010140000701219812874", BladNumeru::BledneCyfryKontrolne},
      // A sort code whose own check digit is wrong, with check digits that
      // make the whole number pass modulo 97.
      {"36109010150000071219812874", BladNumeru::BlednyNumerRozliczeniowy},
      // Check digits 00 and 01 pass the division like 97 and 98 but are
      // never given: refused.
      {"97102010260000000000000031", BladNumeru::Brak},
      {"00102010260000000000000031", BladNumeru::BledneCyfryKontrolne},
      {"98102010260000000000000013", BladNumeru::Brak},
      {"01102010260000000000000013", BladNumeru::BledneCyfryKontrolne},
      {"6110901014000007121981287", BladNumeru::ZaMaloCyfr},
      {"611090101400000712198128740", BladNumeru::ZaDuzoCyfr},
      {"61109010140000O71219812874", BladNumeru::NiedozwoloneZnaki},
      {"DE61109010140000071219812874", BladNumeru::NiedozwoloneZnaki},
      {"61 1090 1014 0000 0712 1981 2874 PL", BladNumeru::NiedozwoloneZnaki},
      {"", BladNumeru::Pusty},
      {"  - ", BladNumeru::Pusty},
  };
  for (const Przypadek& p : przypadki) {
    EXPECT_EQ(sprawdz_konto(QString::fromUtf8(p.tekst)), p.blad) << opis(p);
  }
}

TEST(SprawdzKonto, TheThreeStoredPartsAreOneNumber) {
  EXPECT_EQ(sprawdz_konto(CzesciKonta{"61", "10901014", "0000071219812874"}), BladNumeru::Brak);
  EXPECT_EQ(sprawdz_konto(CzesciKonta{"61", "1090 1014", "0000 0712 1981 2874"}), BladNumeru::Brak);
  EXPECT_EQ(sprawdz_konto(CzesciKonta{"16", "10901014", "0000071219812874"}),
            BladNumeru::BledneCyfryKontrolne);
  EXPECT_EQ(sprawdz_konto(CzesciKonta{"61", "10901014", "000007121981287"}), BladNumeru::ZaMaloCyfr);
  EXPECT_EQ(sprawdz_konto(CzesciKonta{"61", "10901014", "00000712198128744"}), BladNumeru::ZaDuzoCyfr);
  EXPECT_EQ(sprawdz_konto(CzesciKonta{"61", "1090x014", "0000071219812874"}), BladNumeru::NiedozwoloneZnaki);
  EXPECT_EQ(sprawdz_konto(CzesciKonta{}), BladNumeru::Pusty);
}

TEST(PowodBledu, ShortPolishReasons) {
  EXPECT_EQ(powod_bledu(BladNumeru::BledneCyfryKontrolne), "błędne cyfry kontrolne");
  EXPECT_EQ(powod_bledu(BladNumeru::BlednyNumerRozliczeniowy), "błędny numer rozliczeniowy banku");
  EXPECT_EQ(powod_bledu(BladNumeru::ZaMaloCyfr), "za mało cyfr");
  EXPECT_TRUE(powod_bledu(BladNumeru::Brak).isEmpty());
}

TEST(SprawdzNip, TableOfNips) {
  const Przypadek przypadki[] = {
      {"8567346215", BladNumeru::Brak},
      {"856-734-62-15", BladNumeru::Brak},
      {"PL 856 73 46 215", BladNumeru::Brak},
      {"5261040828", BladNumeru::Brak},
      {"8567346216", BladNumeru::BlednaCyfraKontrolna},
      {"8567364215", BladNumeru::BlednaCyfraKontrolna},
      // The weighted sum leaves 10: no last digit makes such a NIP valid.
      {"1000000160", BladNumeru::BlednaCyfraKontrolna},
      {"856734621", BladNumeru::ZaMaloCyfr},
      {"85673462150", BladNumeru::ZaDuzoCyfr},
      {"NIP 8567346215", BladNumeru::NiedozwoloneZnaki},
      {"", BladNumeru::Pusty},
  };
  for (const Przypadek& p : przypadki) EXPECT_EQ(sprawdz_nip(QString::fromUtf8(p.tekst)), p.blad) << opis(p);
}

TEST(SprawdzRegon, NineAndFourteenDigits) {
  const Przypadek przypadki[] = {
      {"123456785", BladNumeru::Brak},
      {"123-456-785", BladNumeru::Brak},
      {"123456786", BladNumeru::BlednaCyfraKontrolna},
      {"12345678512347", BladNumeru::Brak},
      {"12345678512348", BladNumeru::BlednaCyfraKontrolna},
      // A local unit's 14 digits begin with its owner's REGON: right 14th
      // digit, but the 9th wrong for the first nine.
      {"12345678500010", BladNumeru::Brak},
      {"12345678600015", BladNumeru::BlednaCyfraKontrolna},
      {"12345678", BladNumeru::ZaMaloCyfr},
      {"1234567851", BladNumeru::ZlaLiczbaCyfr},
      {"123456785123470", BladNumeru::ZaDuzoCyfr},
      {"12345678a", BladNumeru::NiedozwoloneZnaki},
  };
  for (const Przypadek& p : przypadki)
    EXPECT_EQ(sprawdz_regon(QString::fromUtf8(p.tekst)), p.blad) << opis(p);
}

TEST(SprawdzPesel, CheckDigitAndBirthDateOfEachCentury) {
  const Przypadek przypadki[] = {
      {"44051401359", BladNumeru::Brak},  // 14 May 1944
      {"44051401358", BladNumeru::BlednaCyfraKontrolna},
      {"44051401366", BladNumeru::Brak},  // another serial number, its own check digit
      {"44051041359", BladNumeru::BlednaCyfraKontrolna},
      {"02210712340", BladNumeru::Brak},        // 7 January 2002
      {"00222900009", BladNumeru::Brak},        // 29 February 2000, a leap year
      {"99822812344", BladNumeru::Brak},        // 28 February 1899
      {"24422911111", BladNumeru::Brak},        // 29 February 2124
      {"50651511112", BladNumeru::Brak},        // 15 May 2250
      {"02130712349", BladNumeru::BlednaData},  // month 13
      {"01022900000", BladNumeru::BlednaData},  // 29 February 1901
      {"00422900005", BladNumeru::BlednaData},  // 29 February 2100, not a leap year
      {"4405140135", BladNumeru::ZaMaloCyfr},
      {"440514013590", BladNumeru::ZaDuzoCyfr},
  };
  for (const Przypadek& p : przypadki)
    EXPECT_EQ(sprawdz_pesel(QString::fromUtf8(p.tekst)), p.blad) << opis(p);
}

TEST(NormalizujIdentyfikator, ANipFoundHoweverWritten) {
  for (const char* t :
       {"8567346215", "856-734-62-15", "PL 8567346215", "pl856 734 62 15", " 856.734.62.15 "}) {
    EXPECT_EQ(normalizuj_identyfikator(QString::fromUtf8(t)), "8567346215") << t;
  }
  EXPECT_EQ(normalizuj_identyfikator(u" Kowalski "), "Kowalski");
  EXPECT_EQ(normalizuj_identyfikator(u"PLAST"), "PLAST");
}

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
    EXPECT_EQ(sprawdz_konto(*r), BladNumeru::Brak);
  }
  for (const char* zly : {"8567346216", "44051401358", "123456785", "", "856734621500"}) {
    EXPECT_FALSE(mikrorachunek_podatkowy(QString::fromUtf8(zly))) << zly;
  }
}

}  // namespace
