#include "core/Database.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QUrl>

#include "core/AppError.h"
#include "core/FileWrite.h"
#include "core/SqlEngine.h"

namespace {

// Seconds a connection to the server may take before it is given up.
constexpr int kCzasPolaczeniaS = 10;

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
  // A new file gets the mode of a data file before the engine fills it.
  const bool nowy = !QFileInfo::exists(path);
  if (nowy && !utworz_plik_danych(path, error)) return false;
  if (openWith(path, QStringLiteral("rwc"), error)) return true;
  if (nowy) QFile::remove(path);
  return false;
}

bool Database::openInMemory(QString* error) {
  // The engine keeps a database opened in this mode in memory, whatever its name.
  return openWith(name_, QStringLiteral("memory"), error);
}

bool Database::openServer(const SerwerBazy& serwer, const QString& haslo, QString* error) {
  close();
  QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name_);
  db.setHostName(serwer.host);
  db.setPort(serwer.port);
  db.setDatabaseName(serwer.baza);
  db.setUserName(serwer.uzytkownik);
  if (!haslo.isEmpty()) db.setPassword(haslo);
  db.setConnectOptions(QStringLiteral("connect_timeout=%1;application_name=formulant").arg(kCzasPolaczeniaS));
  if (!db.open()) {
    if (error) {
      *error = QStringLiteral("Nie można połączyć się z serwerem bazy danych %1: %2")
                   .arg(serwer.opis(), db.lastError().databaseText().trimmed());
    }
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(name_);
    return false;
  }
  // Dates travel as ISO texts, the way the records write and read them.
  // The server's notices (an index that already exists) are nothing for the user.
  QSqlQuery q(db);
  q.exec(QStringLiteral("SET DateStyle = 'ISO, YMD'"));
  q.exec(QStringLiteral("SET client_min_messages = warning"));
  serwer_ = serwer;
  haslo_ = haslo;
  path_ = serwer.opis();
  transactionDepth_ = 0;
  return true;
}

bool Database::reopen(QString* error) {
  if (serwer_) {
    const SerwerBazy serwer = *serwer_;
    const QString haslo = haslo_;
    return openServer(serwer, haslo, error);
  }
  const QString plik = path_;
  return open(plik, error);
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
  serwer_.reset();
  haslo_.clear();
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
  serwer_.reset();
  haslo_.clear();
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
  // The server prepares only queries and row changes: a statement without
  // values (a transaction's start, a table made or dropped) goes as it is.
  if (values.isEmpty() && engine() == sqlengine::Engine::Postgres) {
    if (!q.exec(sql)) throw sqlengine::errorOf(q.lastError(), engine(), path_);
    return q;
  }
  if (!q.prepare(sql)) throw sqlengine::errorOf(q.lastError(), engine(), path_);
  for (const QVariant& v : values) q.addBindValue(v);
  if (!q.exec()) throw sqlengine::errorOf(q.lastError(), engine(), path_);
  return q;
}

qint64 Database::insert(const QString& sql, const QVariantList& values, const QString& keyColumn) {
  QSqlQuery q = exec(sqlengine::insertReturningKey(sql, keyColumn, engine()), values);
  return sqlengine::insertedKey(q, engine());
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
    db_.exec(sqlengine::beginStatement(db_.engine()));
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
