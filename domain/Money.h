#pragma once

#include <QString>
#include <QStringView>
#include <compare>
#include <cstdint>
#include <optional>

// A money value in whole ten-thousandths, the fixed point of the currency
// type. Amounts are stored as text ("1234,56"); they become Money only to be
// checked or summed, so no amount ever passes through a double.
class Money {
 public:
  static constexpr std::int64_t kJednostka = 10000;

  constexpr Money() = default;
  static constexpr Money fromUnits(std::int64_t u) { return Money(u); }

  // Parses a number written with the decimal comma: an optional minus sign,
  // digits, an optional comma and digits (at least one digit in all).
  // Surrounding blanks are ignored. Thousands separators, inner blanks, a
  // dot and anything else are rejected. More than four decimals are rounded
  // half away from zero. No value when the text is not such a number or does
  // not fit the currency range.
  static std::optional<Money> parse(QStringView tekst);
  // Like parse(), with an empty or invalid text counting as zero; for sums
  // over stored amounts.
  static Money parseOrZero(QStringView tekst);

  std::int64_t units() const { return units_; }

  // "1234,56": two decimals (rounded half away from zero), decimal comma, no
  // thousands separators.
  QString toText() const;

  Money operator+(Money o) const { return Money(units_ + o.units_); }
  Money operator-(Money o) const { return Money(units_ - o.units_); }
  Money& operator+=(Money o) {
    units_ += o.units_;
    return *this;
  }
  Money& operator-=(Money o) {
    units_ -= o.units_;
    return *this;
  }
  auto operator<=>(const Money&) const = default;

 private:
  constexpr explicit Money(std::int64_t u) : units_(u) {}
  std::int64_t units_ = 0;
};
