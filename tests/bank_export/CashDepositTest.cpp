#include <gtest/gtest.h>

#include "tests/bank_export/QtPrinting.h"

#include "bank_export/CashDeposit.h"

namespace {

// The payer's account row of a stored document: an account in any notation,
// or the amount in words the entry screens put there for a cash deposit.
TEST(WplataGotowkowa, TheAmountInWordsMarksADeposit) {
  struct Przypadek {
    const char* rachunek;
    bool wplata;
  };
  const Przypadek przypadki[] = {
      {"60102010260000042270201111", false},
      {"60 1020 1026 0000 0422 7020 1111", false},
      {"PL60 1020 1026 0000 0422 7020 1111", false},
      {"pl60102010260000042270201111", false},
      {"", false},
      {"jeden*dwa*trzy* 45/100", true},
      {"1234567890jeden* 00/100", true},
      {"zero*  00/100", true},
  };
  for (const Przypadek& p : przypadki) {
    EXPECT_EQ(wplata_gotowkowa(QString::fromUtf8(p.rachunek)), p.wplata) << p.rachunek;
  }
}

}  // namespace
