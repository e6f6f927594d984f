/*
 * Runs one statement through either of two back ends, chosen once in the constructor. A non-null
 * plik_ means SQLite's own interface and a null one means the server's QSqlQuery; bind() and run()
 * branch on it. Callers bind the values, call run(), and repeat for the next row, rebinding what
 * changes. Failures on both paths go through sqlengine::errorOf().
 */
#include "storage/PreparedStatement.h"

#include <sqlite3.h>
#include <QSqlDriver>
#include <QSqlError>

#include "domain/AppError.h"
#include "storage/Database.h"

namespace {

sqlite3_stmt* instrukcja(void* s) { return static_cast<sqlite3_stmt*>(s); }

// The error of a file's statement as Qt SQL would report it, so that it is
// told in Polish like every other.
AppError blad_pliku(Database& db, sqlite3* baza) {
  const QSqlError e(QStringLiteral("Błąd zapisu"), QString::fromUtf8(sqlite3_errmsg(baza)),
                    QSqlError::StatementError, QString::number(sqlite3_errcode(baza)));
  return sqlengine::errorOf(e, sqlengine::Engine::Sqlite, db.path());
}

// Gives the connection's own handle, still owned by Qt's driver, or null when the driver is not an
// SQLite one. The type name is checked first because the cast below is unchecked.
sqlite3* uchwyt_pliku(const QSqlDatabase& db) {
  const QVariant uchwyt = db.driver() ? db.driver()->handle() : QVariant();
  if (!uchwyt.isValid() || qstrcmp(uchwyt.typeName(), "sqlite3*") != 0) return nullptr;
  return *static_cast<sqlite3* const*>(uchwyt.constData());
}

}  // namespace

PreparedStatement::PreparedStatement(Database& db, const QString& sql, const QString& keyColumn)
    : db_(db), klucz_(!keyColumn.isEmpty()) {
  if (!db.isOpen()) throw AppError(-1, QStringLiteral("Brak połączenia z bazą danych"));
  if (db.engine() == sqlengine::Engine::Postgres) {
    serwer_ = QSqlQuery(db.handle());
    serwer_.setForwardOnly(true);
    // RETURNING makes the INSERT yield the new key as a row, which run() reads.
    const QString tekst =
        klucz_ ? sql + QStringLiteral(" RETURNING ") + sqlengine::quoteIdentifier(keyColumn) : sql;
    if (!serwer_.prepare(tekst)) throw sqlengine::errorOf(serwer_.lastError(), db.engine(), db.path());
    return;
  }
  sqlite3* baza = uchwyt_pliku(db.handle());
  if (!baza) throw AppError(-1, QStringLiteral("Brak połączenia z bazą danych"));
  sqlite3_stmt* s = nullptr;
  const QByteArray tekst = sql.toUtf8();
  if (sqlite3_prepare_v2(baza, tekst.constData(), static_cast<int>(tekst.size()), &s, nullptr) != SQLITE_OK) {
    throw blad_pliku(db, baza);
  }
  plik_ = s;
}

// For a server statement plik_ is null, and finalizing null does nothing.
PreparedStatement::~PreparedStatement() { sqlite3_finalize(instrukcja(plik_)); }

PreparedStatement& PreparedStatement::bind(int i, const QString& tekst) {
  if (!plik_) {
    serwer_.bindValue(i, tekst.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(tekst));
  } else if (tekst.isEmpty()) {
    // SQLite numbers parameters from 1, while callers count from 0.
    sqlite3_bind_null(instrukcja(plik_), i + 1);
  } else {
    // The bytes stay in teksty_ until the value is bound again, so the
    // engine reads them where they are.
    if (static_cast<std::size_t>(i) >= teksty_.size()) teksty_.resize(static_cast<std::size_t>(i) + 1);
    // Growing teksty_ may move the QByteArray objects but not their heap bytes, so pointers bound
    // earlier at other positions stay valid.
    QByteArray& utf8 = teksty_[static_cast<std::size_t>(i)];
    utf8 = tekst.toUtf8();
    sqlite3_bind_text(instrukcja(plik_), i + 1, utf8.constData(), static_cast<int>(utf8.size()),
                      SQLITE_STATIC);
  }
  return *this;
}

PreparedStatement& PreparedStatement::bind(int i, qint64 liczba) {
  if (plik_) {
    sqlite3_bind_int64(instrukcja(plik_), i + 1, liczba);
  } else {
    serwer_.bindValue(i, liczba);
  }
  return *this;
}

qint64 PreparedStatement::run() {
  if (!plik_) {
    if (!serwer_.exec()) throw sqlengine::errorOf(serwer_.lastError(), db_.engine(), db_.path());
    return klucz_ && serwer_.next() ? serwer_.value(0).toLongLong() : 0;
  }
  sqlite3_stmt* s = instrukcja(plik_);
  sqlite3* baza = sqlite3_db_handle(s);
  const int wynik = sqlite3_step(s);
  if (wynik != SQLITE_DONE && wynik != SQLITE_ROW) {
    // The error is taken before the reset, while the connection still reports the failed step.
    const AppError e = blad_pliku(db_, baza);
    sqlite3_reset(s);
    throw e;
  }
  // Makes the statement ready for the next run; a reset keeps the bound values.
  sqlite3_reset(s);
  // The row id belongs to the connection, not the statement, so it is read before another INSERT
  // can replace it.
  return klucz_ ? sqlite3_last_insert_rowid(baza) : 0;
}
