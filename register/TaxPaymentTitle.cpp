/*
 * Composes SQL text only and runs no query.
 */
#include "register/TaxPaymentTitle.h"

QString opis_podatku_sql() {
  const auto czesc = [](const char* kolumna) {
    return QStringLiteral("TRIM(COALESCE(%1, ''))").arg(QLatin1String(kolumna));
  };
  const QString symbol = czesc("symbolformularza");
  const QString typ = czesc("typokresu");
  const QString zobowiazanie = czesc("identyfikacjazobowiazania");
  // An empty typokresu drops the whole period, year and number included. The outer TRIM removes
  // the leading blank left by an empty form symbol.
  return QStringLiteral(
             "TRIM(%1 || CASE WHEN %2 = '' THEN '' ELSE ' ' || %3 || %2 || %4 END"
             " || CASE WHEN %5 = '' THEN '' ELSE ' ' || %5 END)")
      .arg(symbol, typ, czesc("rokokresu"), czesc("nrokresu"), zobowiazanie);
}
