#include "bank_export/AccountNumberCheck.h"

bool rachunek_nrb_poprawny(const QString& rachunek) {
  QString t = rachunek.trimmed().toUpper();
  if (t.startsWith(QLatin1String("PL"))) t.remove(0, 2);
  QString cyfry;
  for (const QChar c : t) {
    if (c.isDigit() && c.unicode() < 128) {
      cyfry.append(c);
    } else if (c != QLatin1Char(' ') && c != QLatin1Char('-')) {
      return false;
    }
  }
  if (cyfry.size() != 26) return false;
  // P = 25, L = 21 in the IBAN letter code.
  const QString doSprawdzenia = cyfry.mid(2) + QStringLiteral("2521") + cyfry.left(2);
  int reszta = 0;
  for (const QChar c : doSprawdzenia) reszta = (reszta * 10 + (c.unicode() - '0')) % 97;
  return reszta == 1;
}
