#include "bank_export/CashDeposit.h"

bool wplata_gotowkowa(const QString& rachunekPlatnika) {
  QString t = rachunekPlatnika.trimmed();
  if (t.startsWith(QLatin1String("PL"), Qt::CaseInsensitive)) t.remove(0, 2);
  for (const QChar c : t) {
    if (c.isLetter()) return true;
  }
  return false;
}
