#include "core/DateText.h"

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
