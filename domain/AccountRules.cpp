#include "domain/AccountRules.h"

AccountParts rozbij_konto(const QString& tekst) {
  QString cyfry;
  for (const QChar c : tekst) {
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) cyfry += c;
  }
  if (cyfry.size() != 26) return {};
  return {cyfry.left(2), cyfry.mid(2, 8), cyfry.mid(10)};
}

QString grupuj_konto(const QString& tekst) {
  QString wynik;
  for (qsizetype i = 0; i < tekst.size(); ++i) {
    wynik += tekst[i];
    const qsizetype n = i + 1;
    if (n == 2 || (n >= 6 && n <= 30 && (n - 2) % 4 == 0)) wynik += QLatin1Char(' ');
  }
  return wynik;
}

bool numer_banku_poprawny(const QString& bank) { return bank.trimmed().size() == 8; }

