/*
 * Checks the register's group tree, its text keys and the naming of ZUS funds, using fixed tables
 * without a window or database.
 */
#include <gtest/gtest.h>

#include "register/RegisterGroups.h"
#include "register/ZusFundNames.h"

namespace {

TEST(RegisterGroups, TheTreeIsBuiltLevelByLevelAndLeavesOutWhatHangsNowhere) {
  // 30 has no parent row, 40 and 41 hang on each other, and the second 2 and second 1 repeat
  // numbers already placed; all are dropped. 20 comes before 10 here but after it in the result,
  // being a level deeper.
  const std::vector<GroupRow> wiersze{
      {1, "Zatwierdzone", 0}, {9, "Bufor", 0}, {2, "Dzisiaj", 1}, {20, "Wnuk", 2},       {10, "Dzisiaj", 9},
      {30, "Sierota", 77},    {40, "A", 41},   {41, "B", 40},     {2, "Dzisiaj bis", 1}, {1, "Znowu", 20},
  };
  const std::vector<GroupNode> w = uklad_drzewa(wiersze);
  QStringList opis;
  for (const GroupNode& n : w) opis << n.klucz_rodzica + QLatin1Char('>') + n.klucz;
  EXPECT_EQ(opis, (QStringList{">1ID", ">9ID", "1ID>2ID", "9ID>10ID", "2ID>20ID"}));
}

TEST(RegisterGroups, KeysGiveBackTheirLeadingNumber) {
  EXPECT_EQ(klucz_grupy(12), "12ID");
  EXPECT_EQ(grupa_z_klucza(QStringLiteral("12ID")), 12);
  EXPECT_EQ(grupa_z_klucza(QStringLiteral("ID")), 0);
}

TEST(ZusFundNames, CodesAndFundAccountsNameTheFund) {
  const struct {
    const char* wartosc;
    const char* nazwa;
  } przypadki[] = {
      {"51", "ZUS-Ubezpieczenie Społeczne"},
      {"52", "ZUS-Ubezpieczenie Zdrowotne"},
      {"53", "ZUS-FP i FGŚP"},
      {"83101010230000261395100000", "ZUS-Ubezpieczenie Społeczne"},
      {"78 1010 1023 0000 2613 9520 0000", "ZUS-Ubezpieczenie Zdrowotne"},
      {"73101010230000261395300000", "ZUS-FP i FGŚP"},
      {"68101010230000261395400000", "ZUS-FEP"},
      {"54", ""},
      {"", ""},
      {"99101010230000261395100000", ""},
      {"5", ""},
  };
  // Whole values must match: "5" names nothing, nor does 99 in place of the check digits 83.
  // Spaces are ignored.
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.wartosc);
    EXPECT_EQ(nazwa_funduszu_zus(QString::fromUtf8(p.wartosc)), QString::fromUtf8(p.nazwa));
  }
}

}  // namespace
