#include "core/CsvFile.h"

#include <QRegularExpression>
#include <QSaveFile>

namespace {

QString pole(QString tekst) {
  static const QRegularExpression kwota(QStringLiteral("^-?\\d{1,3}( \\d{3})+,\\d{2}$"));
  if (kwota.match(tekst).hasMatch()) tekst.remove(QLatin1Char(' '));
  if (tekst.contains(QLatin1Char(';')) || tekst.contains(QLatin1Char('"')) || tekst.contains(QLatin1Char('\n')) ||
      tekst.contains(QLatin1Char('\r'))) {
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

bool zapisz_plik_csv(const QString& plik, const QByteArray& tresc, QString* blad) {
  QSaveFile f(plik);
  if (!f.open(QIODevice::WriteOnly) || f.write(tresc) != tresc.size() || !f.commit()) {
    if (blad) *blad = QStringLiteral("Nie udało się zapisać pliku %1: %2").arg(plik, f.errorString());
    return false;
  }
  return true;
}
