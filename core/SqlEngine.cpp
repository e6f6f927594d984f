#include "core/SqlEngine.h"

#include <QSqlQuery>
#include <QVariant>

namespace sqlengine {

QString typeName(ColumnType t) {
  switch (t) {
    case ColumnType::Autonumber: return QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT");
    case ColumnType::Text: return QStringLiteral("TEXT");
    case ColumnType::Text50: return QStringLiteral("VARCHAR(50)");
    case ColumnType::Long: return QStringLiteral("INTEGER");
    case ColumnType::Integer: return QStringLiteral("SMALLINT");
    case ColumnType::Byte: return QStringLiteral("TINYINT");
    // Held as whole ten-thousandths, the fixed point of the Money type.
    case ColumnType::Currency: return QStringLiteral("CURRENCY");
    // ISO YYYY-MM-DD text, so ranges compare correctly.
    case ColumnType::Date: return QStringLiteral("DATE");
  }
  return QStringLiteral("TEXT");
}

QString quoteIdentifier(const QString& name) {
  QString n = name;
  n.replace(QLatin1Char('"'), QStringLiteral("\"\""));
  return QLatin1Char('"') + n + QLatin1Char('"');
}

QStringList tables(const QSqlDatabase& db) {
  QStringList out;
  QSqlQuery q(db);
  if (!q.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' "
                             "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY name"))) {
    return out;
  }
  while (q.next()) out << q.value(0).toString();
  return out;
}

QStringList columns(const QSqlDatabase& db, const QString& table) {
  QStringList out;
  QSqlQuery q(db);
  q.prepare(QStringLiteral("SELECT name FROM pragma_table_info(?) ORDER BY cid"));
  q.addBindValue(table);
  if (!q.exec()) return out;
  while (q.next()) out << q.value(0).toString();
  return out;
}

}  // namespace sqlengine
