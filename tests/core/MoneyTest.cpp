/*
 * Fixes how amounts are held, read and written: a whole number of ten-thousandths, read from text
 * with a decimal comma, shown with two decimals.
 */
#include <gtest/gtest.h>

#include "domain/Money.h"

namespace {

TEST(Money, ParsesToTenThousandths) {
  const struct {
    const char* text;
    long long units;
  } cases[] = {
      {"0", 0},           {"1234,56", 12345600}, {"12,5", 125000},
      {",05", 500},       {"7,", 70000},         {"-3,25", -32500},
      {"1,23456", 12346}, {"1,23454", 12345},    {"922337203685476,9999", 9223372036854769999LL},
  };
  for (const auto& c : cases) {
    const auto m = Money::parse(QString::fromUtf8(c.text));
    ASSERT_TRUE(m.has_value()) << c.text;
    EXPECT_EQ(m->units(), c.units) << c.text;
  }
  // Refused although its 9223372036854770000 units would still fit in 64 signed bits; with ,9999
  // behind it the same whole part would not.
  EXPECT_FALSE(Money::parse(u"922337203685477"));
}

// A positive half rounds up: 12350 is 1,2350 and gives 1,24. -49 rounds to zero and loses its
// minus.
TEST(Money, FormatsTwoDecimalsWithTheComma) {
  const struct {
    long long units;
    const char* text;
  } cases[] = {
      {0, "0,00"},     {12345600, "1234,56"}, {125000, "12,50"}, {12350, "1,24"},
      {12349, "1,23"}, {-32500, "-3,25"},     {-49, "0,00"},     {100000000000, "10000000,00"},
  };
  for (const auto& c : cases) EXPECT_EQ(Money::fromUnits(c.units).toText(), c.text) << c.units;
}

// Ten additions of 0.1 in double fall short of 1; ten times 1000 units is exactly 10000. Empty and
// unreadable text add zero.
TEST(Money, SumsStoredAmountsExactly) {
  Money suma;
  for (int i = 0; i < 10; ++i) suma += Money::parseOrZero(u"0,10");
  suma += Money::parseOrZero(u"");
  suma += Money::parseOrZero(u"zla");
  EXPECT_EQ(suma.toText(), "1,00");
  EXPECT_EQ(suma, Money::parseOrZero(u"1"));
  EXPECT_LT(Money::parseOrZero(u"0,99"), suma);
}

}  // namespace
