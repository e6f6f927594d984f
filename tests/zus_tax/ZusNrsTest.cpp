#include <gtest/gtest.h>

#include "zus_tax/ZusNrs.h"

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
  for (const auto& p : przypadki) EXPECT_EQ(ocen_nrs(p.nrs), p.ocena) << p.nrs;
}

}  // namespace
