/*
 * Checks krok_strzalki as a text-to-text function: one call moves a decimal by 0.1 up or down, and
 * its result can be fed straight back in.
 */
#include <gtest/gtest.h>

#include "options/ArrowStep.h"

namespace {

TEST(ArrowStep, StepsByOneTenthInDecimal) {
  struct Case {
    const char* text;
    bool up;
    const char* expected;
  };
  // A comma or a dot is read, but a comma is written. Text that is no plain number comes back
  // untouched.
  const Case cases[] = {
      {"1", true, "1,1"},        {"1,9", true, "2"},
      {"2", false, "1,9"},       {"0,05", true, "0,15"},
      {"5,08", false, "4,98"},   {"0", false, "-0,1"},
      {"-0,1", true, "0"},       {"-999", true, "-998,9"},
      {"148,5", true, "148,6"},  {"3.25", true, "3,35"},
      {" 14,5 ", false, "14,4"}, {",5", true, "0,6"},
      {"abc", true, "abc"},      {"", true, ""},
      {"1,2,3", true, "1,2,3"},  {"1e3", true, "1e3"},
      {"-", false, "-"},         {"12345678901234567890", true, "12345678901234567890"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(krok_strzalki(QString::fromUtf8(c.text), c.up), QString::fromUtf8(c.expected))
        << c.text << (c.up ? " up" : " down");
  }
}

// Repeated 0.1 steps in binary would gather error; here 1,0 must read exactly 2 after ten steps.
TEST(ArrowStep, TenStepsGiveAWholeNumberWithoutDrift) {
  QString v = QStringLiteral("1,0");
  for (int i = 0; i < 10; ++i) v = krok_strzalki(v, true);
  EXPECT_EQ(v, "2");
  for (int i = 0; i < 30; ++i) v = krok_strzalki(v, false);
  EXPECT_EQ(v, "-1");
}

}  // namespace
