#include "core/SqlEngine.h"

#include <sqlite3.h>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QVariant>
#include <memory>

#include "core/AppError.h"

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

namespace {

sqlite3_stmt* instrukcja(void* s) { return static_cast<sqlite3_stmt*>(s); }

AppError blad(sqlite3* db) { return AppError(sqlite3_errcode(db), QString::fromUtf8(sqlite3_errmsg(db))); }

// Binds the value the way Qt SQL binds it: numbers as numbers, anything
// else as its text.
int zwiaz(sqlite3_stmt* s, int i, const QVariant& v) {
  if (v.isNull()) return sqlite3_bind_null(s, i);
  switch (v.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::LongLong:
    case QMetaType::ULongLong: return sqlite3_bind_int64(s, i, v.toLongLong());
    case QMetaType::Double: return sqlite3_bind_double(s, i, v.toDouble());
    default: {
      const QByteArray t = v.toString().toUtf8();
      return sqlite3_bind_text(s, i, t.constData(), static_cast<int>(t.size()), SQLITE_TRANSIENT);
    }
  }
}

}  // namespace

QString Row::text(int column) const {
  sqlite3_stmt* s = instrukcja(statement_);
  const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
  return t ? QString::fromUtf8(t, sqlite3_column_bytes(s, column)) : QString();
}

qint64 Row::number(int column) const { return sqlite3_column_int64(instrukcja(statement_), column); }

void forEachRow(const QSqlDatabase& db, const QString& sql, const QVariantList& values,
                const std::function<void(const Row&)>& row) {
  const QVariant uchwyt = db.driver() ? db.driver()->handle() : QVariant();
  sqlite3* baza = uchwyt.isValid() && qstrcmp(uchwyt.typeName(), "sqlite3*") == 0
                      ? *static_cast<sqlite3* const*>(uchwyt.constData())
                      : nullptr;
  if (!baza) throw AppError(-1, QStringLiteral("Brak połączenia z bazą danych"));
  sqlite3_stmt* s = nullptr;
  const QByteArray tekst = sql.toUtf8();
  if (sqlite3_prepare_v2(baza, tekst.constData(), static_cast<int>(tekst.size()), &s, nullptr) != SQLITE_OK) {
    throw blad(baza);
  }
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> zwolnij(s, &sqlite3_finalize);
  for (int i = 0; i < values.size(); ++i) {
    if (zwiaz(s, i + 1, values[i]) != SQLITE_OK) throw blad(baza);
  }
  const Row wiersz(s);
  int wynik;
  while ((wynik = sqlite3_step(s)) == SQLITE_ROW) row(wiersz);
  if (wynik != SQLITE_DONE) throw blad(baza);
}

}  // namespace sqlengine
