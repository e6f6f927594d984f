#include "tests/support/DatabaseRows.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include "core/AppState.h"

QVariantMap db_row(const QString& sql, const QVariantList& values) {
  QSqlQuery q = stan().baza_danych.exec(sql, values);
  QVariantMap row;
  if (!q.next()) return row;
  const QSqlRecord r = q.record();
  for (int i = 0; i < r.count(); ++i) row.insert(r.fieldName(i), r.value(i));
  return row;
}

int db_count(const QString& table) {
  QSqlQuery q = stan().baza_danych.exec(QStringLiteral("SELECT count(*) FROM \"%1\"").arg(table));
  q.next();
  return q.value(0).toInt();
}
