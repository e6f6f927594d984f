#include <gtest/gtest.h>

#include "core/ZusNrs.h"

namespace {

TEST(Nrs, IsAnNrbAccountWithZusSortCode) {
  const struct {
    const char* nrs;
    OcenaNrs ocena;
  } przypadki[] = {
      {"87600000020000008567346215", OcenaNrs::Poprawny},
      {"87 6000 0002 0000 0085 6734 6215", OcenaNrs::Poprawny},
      // Valid check digits, another bank's sort code.
      {"88101000712222856734621500", OcenaNrs::NietypowyNumerRozliczeniowy},
      {"88600000020000008567346215", OcenaNrs::Bledny},
      {"8760000002000000856734621", OcenaNrs::Bledny},
      {"87600000020000008567346215x", OcenaNrs::Bledny},
      {"", OcenaNrs::Bledny},
  };
  for (const auto& p : przypadki) EXPECT_EQ(ocen_nrs(QString::fromLatin1(p.nrs)), p.ocena) << p.nrs;

  // What the label beside an NRS box says.
  EXPECT_EQ(opis_nrs(u"87600000020000008567346215").tekst, "rachunek składkowy ZUS");
  EXPECT_FALSE(opis_nrs(u"87600000020000008567346215").blad);
  EXPECT_EQ(opis_nrs(u"88101000712222856734621500").tekst, "nietypowy numer rozliczeniowy dla NRS");
  EXPECT_EQ(opis_nrs(u"88600000020000008567346215").tekst, "błędne cyfry kontrolne");
  EXPECT_EQ(opis_nrs(u"876000000200").tekst, "za mało cyfr");
  EXPECT_TRUE(opis_nrs(u"876000000200").blad);
  EXPECT_FALSE(opis_nrs(u"").blad);
  EXPECT_TRUE(opis_nrs(u"").tekst.isEmpty());
}

}  // namespace
