#include <gtest/gtest.h>

#include "domain/ZusFundAccounts.h"
#include "domain/ZusNrs.h"

namespace {

// NRS numbers built as ZUS describes them (check digits, sort code
// 60000002, the fixed part 026, a 13-digit payer identifier ending with the
// NIP), as payers' contribution accounts print in public sample data.
TEST(Nrs, FollowsZusBuildAndWarnsOfAnotherNip) {
  const struct {
    const char* nrs;
    const char* nip;
    NrsAssessment ocena;
  } przypadki[] = {
      {"33600000020260008567346215", "8567346215", NrsAssessment::Valid},
      {"33 6000 0002 0260 0085 6734 6215", "856-734-62-15", NrsAssessment::Valid},
      {"68600000020260018567346215", "PL8567346215", NrsAssessment::Valid},
      // Without a payer's NIP (or with a wrong one) only the build counts.
      {"33600000020260008567346215", "", NrsAssessment::Valid},
      {"33600000020260008567346215", "1234567890", NrsAssessment::Valid},
      // Another payer's NIP in the identifier part.
      {"33600000020260001234563218", "8567346215", NrsAssessment::OtherNip},
      // Valid check digits, but no fixed part 026 after ZUS's sort code.
      {"87600000020000008567346215", "8567346215", NrsAssessment::UnusualFixedPart},
      // Valid check digits, another bank's sort code.
      {"88101000712222856734621500", "8567346215", NrsAssessment::UnusualSortCode},
      {"34600000020260008567346215", "8567346215", NrsAssessment::Wrong},
      {"3360000002026000856734621", "", NrsAssessment::Wrong},
      {"33600000020260008567346215x", "", NrsAssessment::Wrong},
      {"", "", NrsAssessment::Wrong},
  };
  for (const auto& p : przypadki) {
    EXPECT_EQ(ocen_nrs(QString::fromLatin1(p.nrs), QString::fromLatin1(p.nip)), p.ocena)
        << p.nrs << " / " << p.nip;
  }

  // What the label beside an NRS box says.
  EXPECT_EQ(opis_nrs(u"33600000020260008567346215", u"8567346215").tekst, "rachunek składkowy ZUS");
  EXPECT_FALSE(opis_nrs(u"33600000020260008567346215").blad);
  const NumberDescription inny = opis_nrs(u"33600000020260001234563218", u"8567346215");
  EXPECT_TRUE(inny.blad);
  EXPECT_EQ(inny.tekst, "NRS nie kończy się NIP-em płatnika");
  EXPECT_EQ(opis_nrs(u"87600000020000008567346215").tekst, "brak części stałej 026 po numerze ZUS");
  EXPECT_EQ(opis_nrs(u"88101000712222856734621500").tekst, "nietypowy numer rozliczeniowy dla NRS");
  EXPECT_EQ(opis_nrs(u"34600000020260008567346215").tekst, "błędne cyfry kontrolne");
  EXPECT_EQ(opis_nrs(u"876000000200").tekst, "za mało cyfr");
  EXPECT_TRUE(opis_nrs(u"876000000200").blad);
  EXPECT_FALSE(opis_nrs(u"").blad);
  EXPECT_TRUE(opis_nrs(u"").tekst.isEmpty());
}

TEST(FunduszeZus, ClosedOnTheFirstOf2018) {
  const struct {
    const char* konto;
    QDate data;
    bool odmowa;
  } przypadki[] = {
      {"83101010230000261395100000", QDate(2017, 12, 29), false},
      {"83 1010 1023 0000 2613 9510 0000", QDate(2018, 1, 1), true},
      {"78101010230000261395200000", QDate(2026, 11, 15), true},
      {"73101010230000261395300000", QDate(2026, 11, 15), true},
      {"68101010230000261395400000", QDate(2026, 11, 15), true},
      // Any other account, and a document without a date, are not judged.
      {"33600000020260008567346215", QDate(2026, 11, 15), false},
      {"83101010230000261395100000", QDate(), false},
  };
  for (const auto& p : przypadki) {
    const QString odmowa = odmowa_funduszu_zus(QString::fromLatin1(p.konto), p.data);
    EXPECT_EQ(!odmowa.isEmpty(), p.odmowa) << p.konto << " " << p.data.toString(Qt::ISODate).toStdString();
  }
  EXPECT_TRUE(odmowa_funduszu_zus("83101010230000261395100000", QDate(2026, 1, 2)).contains("NRS"));
}

}  // namespace
