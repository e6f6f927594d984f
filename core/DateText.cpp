#include "core/DateText.h"

QString data_krotka(const QDate& data) { return data.toString(QStringLiteral("dd.MM.yyyy")); }

QDate data_z_tekstu(const QString& tekst) {
  return QDate::fromString(tekst.trimmed(), QStringLiteral("d.M.yyyy"));
}

QDate data_lub_zero(const QString& tekst) {
  const QDate d = data_z_tekstu(tekst);
  return d.isValid() ? d : QDate(1899, 12, 30);
}
