/*
 * Reads decimal-comma text into whole ten-thousandths and writes it back with two decimals, in
 * integer arithmetic throughout. The sign is set aside until the end in both directions, so
 * negative values round like positive ones.
 */
#include "domain/Money.h"

#include <limits>

std::optional<Money> Money::parse(QStringView tekst) {
  const QStringView t = tekst.trimmed();
  qsizetype i = 0;
  bool ujemna = false;
  if (i < t.size() && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+'))) {
    ujemna = t[i] == QLatin1Char('-');
    ++i;
  }

  // The whole part stays below the range so that the decimals always fit.
  constexpr std::int64_t kMaxCalosc = std::numeric_limits<std::int64_t>::max() / kJednostka - 1;
  std::int64_t calosc = 0;
  std::int64_t ulamek = 0;  // in ten-thousandths
  int cyfryUlamka = 0;
  bool zaPrzecinkiem = false;
  bool bylaCyfra = false;
  bool zaokraglij = false;

  for (; i < t.size(); ++i) {
    const QChar c = t[i];
    if (c == QLatin1Char(',')) {
      if (zaPrzecinkiem) return std::nullopt;
      zaPrzecinkiem = true;
      continue;
    }
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
    const int d = c.unicode() - '0';
    bylaCyfra = true;
    if (!zaPrzecinkiem) {
      // Tested before multiplying, so that calosc * 10 + d can neither overflow nor pass the
      // limit.
      if (calosc > (kMaxCalosc - d) / 10) return std::nullopt;
      calosc = calosc * 10 + d;
    } else if (cyfryUlamka < 4) {
      ulamek = ulamek * 10 + d;
      ++cyfryUlamka;
    } else if (cyfryUlamka == 4) {
      // The fifth decimal alone decides the rounding; later ones are only checked to be digits.
      // "0,00005" gives 1 unit, "0,000049" gives 0.
      zaokraglij = d >= 5;
      ++cyfryUlamka;
    }
  }
  if (!bylaCyfra) return std::nullopt;
  // Scales short decimals up: "1,5" has ulamek 5, which becomes 5000.
  for (int k = cyfryUlamka; k < 4; ++k) ulamek *= 10;

  std::int64_t u = calosc * kJednostka + ulamek;
  if (zaokraglij) ++u;
  return Money(ujemna ? -u : u);
}

Money Money::parseOrZero(QStringView tekst) { return parse(tekst).value_or(Money()); }

QString Money::toText() const {
  const bool ujemna = units_ < 0;
  // Round to whole grosze, half away from zero.
  std::uint64_t a = ujemna ? 0 - static_cast<std::uint64_t>(units_) : static_cast<std::uint64_t>(units_);
  // 12345 units (1,2345) give 12395 / 100 = 123, written "1,23".
  const std::uint64_t grosze = (a + 50) / 100;
  QString s;
  s.reserve(24);
  // A small negative value such as -49 units rounds to "0,00" and must not show a minus.
  if (ujemna && grosze != 0) s.append(QLatin1Char('-'));
  s.append(QString::number(grosze / 100)).append(QLatin1Char(','));
  s.append(QChar(static_cast<char16_t>(u'0' + grosze % 100 / 10)))
      .append(QChar(static_cast<char16_t>(u'0' + grosze % 10)));
  return s;
}
