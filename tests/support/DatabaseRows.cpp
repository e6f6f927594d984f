/*
 * Reads stored rows back as a map, a count or text lines that tests can compare. The first two
 * always query baza_danych, while all_rows takes the connection to read.
 */
#include "tests/support/DatabaseRows.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include "storage/AppState.h"
#include "storage/Database.h"
#include "storage/Schema.h"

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

QStringList all_rows(Database& db) {
  QStringList out;
  for (const schema::Table& t : schema::tables()) {
    QStringList kolumny;
    for (const schema::Column& c : t.columns) {
      // Column names depend on the engine, so they are translated before quoting; the same list
      // serves for selecting and sorting.
      kolumny << sqlengine::quoteIdentifier(sqlengine::columnName(c.name, db.engine()));
    }
    db.forEachRow(
        QStringLiteral("SELECT %1 FROM %2 ORDER BY %3")
            .arg(kolumny.join(QLatin1Char(',')), sqlengine::quoteIdentifier(t.name), kolumny.join(',')),
        {}, [&](const sqlengine::Row& r) {
          QString w = t.name;
          for (int i = 0; i < kolumny.size(); ++i) {
            // A row (5, null) of table t becomes "t|5|NULL", which keeps a null apart from an
            // empty text.
            w += QLatin1Char('|') + (r.text(i).isNull() ? QStringLiteral("NULL") : r.text(i));
          }
          out << w;
        });
  }
  return out;
}
