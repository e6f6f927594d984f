/*
 * Checks an amount and rewrites it in place.
 */
#include "widgets/AmountValidator.h"

AmountValidator::AmountValidator(bool zMinusem, QObject* rodzic) : QValidator(rodzic), zMinusem_(zMinusem) {}

QValidator::State AmountValidator::validate(QString& tekst, int& pozycja) const {
  QString t = tekst.trimmed();
  t.replace(QLatin1Char('.'), QLatin1Char(','));
  const qsizetype od = zMinusem_ && t.startsWith(QLatin1Char('-')) ? 1 : 0;
  int przecinki = 0;
  for (qsizetype i = od; i < t.size(); ++i) {
    if (t[i] == QLatin1Char(',')) {
      if (++przecinki > 1) return Invalid;
    } else if (!t[i].isDigit() || t[i].unicode() > '9') {
      // isDigit() also accepts digits of other scripts; the upper bound leaves only 0 to 9.
      return Invalid;
    }
  }
  // Trimming can leave the cursor past the end: " 12.50 " becomes "12,50", and position 7 becomes
  // 5.
  if (t.size() != tekst.size()) pozycja = static_cast<int>(qMin<qsizetype>(pozycja, t.size()));
  tekst = t;
  return Acceptable;
}
