/*
 * Converts dates to and from text, trying the Polish form before the ISO one.
 */
#include "domain/DateText.h"

QString data_krotka(const QDate& data) { return data.toString(QStringLiteral("dd.MM.yyyy")); }

QDate data_z_tekstu(const QString& tekst) {
  const QString t = tekst.trimmed();
  const QDate d = QDate::fromString(t, QStringLiteral("d.M.yyyy"));
  return d.isValid() ? d : QDate::fromString(t, Qt::ISODate);
}

QDate data_lub_zero(const QString& tekst) {
  const QDate d = data_z_tekstu(tekst);
  return d.isValid() ? d : QDate(1899, 12, 30);
}

QString data_iso(const QDate& data) {
  int rok = 0, miesiac = 0, dzien = 0;
  data.getDate(&rok, &miesiac, &dzien);
  // Years outside 1 to 9999 do not fit the four places below.
  if (!data.isValid() || rok < 1 || rok > 9999) return data.toString(Qt::ISODate);
  // Keeps only the last digit: for 2026, rok / 100 is 20 and gives "0".
  const auto cyfra = [](int n) { return QChar(u'0' + n % 10); };
  const QChar znaki[] = {cyfra(rok / 1000), cyfra(rok / 100),    cyfra(rok / 10), cyfra(rok),
                         QLatin1Char('-'),  cyfra(miesiac / 10), cyfra(miesiac),  QLatin1Char('-'),
                         cyfra(dzien / 10), cyfra(dzien)};
  return QString(znaki, 10);
}
