#include "core/Database.h"

#include <QFileInfo>
#include <QSqlError>
#include <QUrl>

#include "core/AppError.h"
#include "core/SqlEngine.h"

namespace {

// What the user is told about the failures that come from outside the
// program (the file, its folder, another program); the engine's own words
// follow in brackets. Other failures keep the engine's text.
QString opis_po_polsku(int numer, const QString& plik) {
  switch (numer & 0xff) {
    case 5:  // busy
    case 6:  // locked
      return QStringLiteral("Baza danych jest zablokowana przez inny program - spróbuj ponownie za chwilę");
    case 8:  // read-only
      if (!plik.isEmpty() && !QFileInfo::exists(plik)) {
        return QStringLiteral("Plik bazy danych został usunięty lub przeniesiony - zapis jest niemożliwy");
      }
      return QStringLiteral("Plik bazy danych jest tylko do odczytu - zapis jest niemożliwy");
    case 10:  // I/O error
      return QStringLiteral(
          "Błąd zapisu lub odczytu pliku bazy danych - plik może być tylko do odczytu, a dysk pełny lub "
          "niedostępny");
    case 13:  // full
      return QStringLiteral("Brak miejsca na dysku dla bazy danych");
    case 14:  // cannot open
      return QStringLiteral(
          "Nie można otworzyć pliku bazy danych ani utworzyć plików pomocniczych w jej folderze");
    default: return {};
  }
}

AppError toAppError(const QSqlError& e, const QString& plik) {
  bool ok = false;
  const int numer = e.nativeErrorCode().toInt(&ok);
  QString opis = e.databaseText();
  if (opis.isEmpty()) opis = e.text();
  if (!ok) return AppError(-1, opis);
  if (const QString polski = opis_po_polsku(numer, plik); !polski.isEmpty()) {
    opis = polski + QStringLiteral(" (") + opis + QLatin1Char(')');
  }
  return AppError(numer, opis);
}

}  // namespace

Database::Database(QString connectionName) : name_(std::move(connectionName)) {}

Database::~Database() { close(); }

bool Database::open(const QString& path, QString* error) {
  if (!QFileInfo(path).isFile()) {
    if (error) *error = QStringLiteral("Brak pliku bazy danych: %1").arg(path);
    return false;
  }
  if (!openWith(path, QStringLiteral("rw"), error)) return false;
  // Without a lock file (a read-only folder) the file is used unlocked, as
  // the engine alone would.
  if (useLock_ && blokada_.zaloz(path, BlokadaBazy::Tryb::Wspolna) == BlokadaBazy::Wynik::Zajeta) {
    close();
    if (error) {
      *error = QStringLiteral("Baza danych jest w tej chwili kompaktowana lub naprawiana: %1").arg(path);
    }
    return false;
  }
  return true;
}

bool Database::create(const QString& path, QString* error) {
  return openWith(path, QStringLiteral("rwc"), error);
}

bool Database::openWith(const QString& path, const QString& mode, QString* error) {
  close();
  QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
  QUrl uri = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
  uri.setQuery(QStringLiteral("mode=") + mode);
  db.setDatabaseName(uri.toString(QUrl::FullyEncoded));
  db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeoutMs_));
  if (!db.open()) {
    if (error) *error = db.lastError().text();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(name_);
    return false;
  }
  // A page cache of 32 MB and the file mapped into memory for reading:
  // the long lists page through it.
  QSqlQuery(db).exec(QStringLiteral("PRAGMA cache_size = -32768"));
  QSqlQuery(db).exec(QStringLiteral("PRAGMA mmap_size = 268435456"));
  path_ = path;
  transactionDepth_ = 0;
  return true;
}

void Database::close() {
  blokada_.zwolnij();
  if (!QSqlDatabase::contains(name_)) return;
  {
    QSqlDatabase db = QSqlDatabase::database(name_, false);
    db.close();
  }
  QSqlDatabase::removeDatabase(name_);
  path_.clear();
  transactionDepth_ = 0;
}

bool Database::isOpen() const {
  return QSqlDatabase::contains(name_) && QSqlDatabase::database(name_, false).isOpen();
}

QSqlDatabase Database::handle() const { return QSqlDatabase::database(name_, false); }

QSqlQuery Database::exec(const QString& sql, const QVariantList& values) {
  if (!isOpen()) throw AppError(-1, QStringLiteral("Brak połączenia z bazą danych"));
  QSqlQuery q(handle());
  q.setForwardOnly(true);
  if (!q.prepare(sql)) throw toAppError(q.lastError(), path_);
  for (const QVariant& v : values) q.addBindValue(v);
  if (!q.exec()) throw toAppError(q.lastError(), path_);
  return q;
}

void Database::forEachRow(const QString& sql, const QVariantList& values,
                          const std::function<void(const sqlengine::Row&)>& row) {
  if (!isOpen()) throw AppError(-1, QStringLiteral("Brak połączenia z bazą danych"));
  sqlengine::forEachRow(handle(), sql, values, row);
}

QStringList Database::tables() const { return sqlengine::tables(handle()); }

QStringList Database::columns(const QString& table) const { return sqlengine::columns(handle(), table); }

void Database::dropTable(const QString& table) {
  exec(QStringLiteral("DROP TABLE ") + sqlengine::quoteIdentifier(table));
}

Transaction::Transaction(Database& db) : db_(db), level_(db.transactionDepth_) {
  if (level_ == 0) {
    db_.exec(QStringLiteral("BEGIN IMMEDIATE"));
  } else {
    db_.exec(QStringLiteral("SAVEPOINT sp%1").arg(level_));
  }
  ++db_.transactionDepth_;
}

Transaction::~Transaction() {
  if (done_) return;
  --db_.transactionDepth_;
  try {
    if (level_ == 0) {
      db_.exec(QStringLiteral("ROLLBACK"));
    } else {
      db_.exec(QStringLiteral("ROLLBACK TO sp%1").arg(level_));
      db_.exec(QStringLiteral("RELEASE sp%1").arg(level_));
    }
  } catch (const AppError&) {
    // The engine already rolled back (for example after a disk error).
  }
}

void Transaction::commit() {
  if (level_ == 0) {
    db_.exec(QStringLiteral("COMMIT"));
  } else {
    db_.exec(QStringLiteral("RELEASE sp%1").arg(level_));
  }
  done_ = true;
  --db_.transactionDepth_;
}
