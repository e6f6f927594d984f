#include "formats/CsvFile.h"

#include <QRegularExpression>

namespace {

// A text a spreadsheet would take for a formula (a title from a bank
// statement can be one): not a number and beginning with a sign, "=", "@",
// a tab or a carriage return.
bool jak_formula(const QString& tekst) {
  static const QRegularExpression liczba(QStringLiteral("^[-+]?\\d+([,.]\\d+)?$"));
  static const QString kPoczatki = QStringLiteral("=+-@\t\r");
  return !tekst.isEmpty() && kPoczatki.contains(tekst.front()) && !liczba.match(tekst).hasMatch();
}

QString pole(QString tekst) {
  static const QRegularExpression kwota(QStringLiteral("^-?\\d{1,3}( \\d{3})+,\\d{2}$"));
  if (kwota.match(tekst).hasMatch()) tekst.remove(QLatin1Char(' '));
  // The quote mark makes the sheet show the text as it is.
  if (jak_formula(tekst)) tekst.prepend(QLatin1Char('\''));
  if (tekst.contains(QLatin1Char(';')) || tekst.contains(QLatin1Char('"')) ||
      tekst.contains(QLatin1Char('\n')) || tekst.contains(QLatin1Char('\r'))) {
    tekst.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + tekst + QLatin1Char('"');
  }
  return tekst;
}

void dopisz(QString& wynik, const QStringList& wiersz) {
  for (qsizetype i = 0; i < wiersz.size(); ++i) {
    if (i > 0) wynik += QLatin1Char(';');
    wynik += pole(wiersz[i]);
  }
  wynik += QStringLiteral("\r\n");
}

}  // namespace

QByteArray tekst_csv(const QStringList& naglowek, const std::vector<QStringList>& wiersze) {
  QString tekst;
  dopisz(tekst, naglowek);
  for (const QStringList& w : wiersze) dopisz(tekst, w);
  return QByteArray("\xEF\xBB\xBF") + tekst.toUtf8();
}
