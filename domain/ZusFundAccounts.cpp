/*
 * Refuses payments to four fixed accounts from the day they were closed: one dated 31 December
 * 2017 still passes, one dated 1 January 2018 does not.
 */
#include "domain/ZusFundAccounts.h"

#include <QStringList>

QDate zamkniecie_funduszy_zus() { return QDate(2018, 1, 1); }

bool rachunek_funduszu_zus(const QString& rachunek) {
  static const QStringList kFundusze = {
      QStringLiteral("83101010230000261395100000"), QStringLiteral("78101010230000261395200000"),
      QStringLiteral("73101010230000261395300000"), QStringLiteral("68101010230000261395400000")};
  QString cyfry;
  for (const QChar c : rachunek) {
    // Everything but digits is dropped, so spaces, dashes or a country prefix do not matter; what
    // is left must equal a whole listed number.
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) cyfry += c;
  }
  return kFundusze.contains(cyfry);
}

QString odmowa_funduszu_zus(const QString& rachunek, const QDate& data) {
  if (!data.isValid() || data < zamkniecie_funduszy_zus() || !rachunek_funduszu_zus(rachunek)) return {};
  return QStringLiteral(
      "rachunki funduszy ZUS zamknięto 1 stycznia 2018 r.; składki płaci się na rachunek składkowy płatnika "
      "(NRS)");
}
