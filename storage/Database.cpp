#include "storage/Database.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QUrl>

#include "domain/AppError.h"
#include "storage/FileWrite.h"
#include "storage/SqlEngine.h"

namespace {

// Seconds a connection to the server may take before it is given up.
constexpr int kCzasPolaczeniaS = 10;

// Why the server refused a connection, in Polish, with the server's own
// words in brackets.
QString bladPolaczenia(const DatabaseServer& serwer, const QString& slowaSerwera) {
  const QString adres = QStringLiteral("%1:%2").arg(serwer.host).arg(serwer.port);
  QString opis;
  if (slowaSerwera.contains(QLatin1String("password authentication failed"), Qt::CaseInsensitive)) {
    opis = QStringLiteral(
               "Serwer bazy danych %1 nie przyjął hasła użytkownika %2 - hasło jest błędne. Popraw hasło w "
               "pliku haseł (~/.pgpass) albo wpisz właściwe, gdy program o nie zapyta")
               .arg(adres, serwer.uzytkownik);
  } else if (slowaSerwera.contains(QLatin1String("does not support SSL"), Qt::CaseInsensitive)) {
    opis =
        QStringLiteral(
            "Serwer bazy danych %1 nie przyjmuje połączeń szyfrowanych (SSL), a ustawienia bazy danych ich "
            "wymagają (sslmode = %2)")
            .arg(adres, serwer.sslmode);
  } else if (slowaSerwera.contains(QLatin1String("certificate"), Qt::CaseInsensitive)) {
    opis = QStringLiteral(
               "Nie można sprawdzić certyfikatu serwera bazy danych %1 (sslmode = %2) - potrzebny jest "
               "certyfikat urzędu, który go wystawił, w pliku ~/.postgresql/root.crt, a przy verify-full "
               "nazwa serwera musi się zgadzać z certyfikatem")
               .arg(adres, serwer.sslmode);
  } else {
    opis = QStringLiteral("Nie można połączyć się z serwerem bazy danych %1").arg(serwer.opis());
  }
  return opis + QStringLiteral(": ") + slowaSerwera;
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
  if (useLock_ && blokada_.zaloz(path, DatabaseFileLock::Mode::Shared) == DatabaseFileLock::Result::Busy) {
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

bool Database::openServer(const DatabaseServer& serwer, const QString& haslo, QString* error) {
  close();
  // Only a mode libpq knows goes into the connection's options.
  if (!tryby_ssl().contains(serwer.sslmode)) {
    if (error) {
      *error = QStringLiteral(
                   "Nieznany tryb szyfrowania połączenia z serwerem bazy danych (sslmode) „%1” - "
                   "wybierz jeden z: %2")
                   .arg(serwer.sslmode, tryby_ssl().join(QStringLiteral(", ")));
    }
    return false;
  }
  QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name_);
  db.setHostName(serwer.host);
  db.setPort(serwer.port);
  db.setDatabaseName(serwer.baza);
  db.setUserName(serwer.uzytkownik);
  if (!haslo.isEmpty()) db.setPassword(haslo);
  db.setConnectOptions(QStringLiteral("connect_timeout=%1;application_name=formulant;sslmode=%2")
                           .arg(kCzasPolaczeniaS)
                           .arg(serwer.sslmode));
  if (!db.open()) {
    if (error) *error = bladPolaczenia(serwer, db.lastError().databaseText().trimmed());
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(name_);
    return false;
  }
  przygotujSesje(db);
  serwer_ = serwer;
  haslo_ = haslo;
  path_ = serwer.opis();
  transactionDepth_ = 0;
  zerwane_ = false;
  return true;
}

void Database::przygotujSesje(const QSqlDatabase& db) {
  // Dates travel as ISO texts, the way the records write and read them.
  // The server's notices (an index that already exists) are nothing for the user.
  QSqlQuery q(db);
  q.exec(QStringLiteral("SET DateStyle = 'ISO, YMD'"));
  q.exec(QStringLiteral("SET client_min_messages = warning"));
}

void Database::reconnect() {
  // The same connection made anew, so that the queries the records keep
  // prepared on it are prepared again on the new one.
  QSqlDatabase db = handle();
  db.close();
  if (!db.open()) {
    throw AppError(sqlengine::kUtraconePolaczenie,
                   QStringLiteral("Brak połączenia z serwerem bazy danych - nic nie zostało zapisane. ") +
                       bladPolaczenia(*serwer_, db.lastError().databaseText().trimmed()));
  }
  przygotujSesje(db);
  zerwane_ = false;
}

bool Database::reopen(QString* error) {
  if (serwer_) {
    const DatabaseServer serwer = *serwer_;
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
  zerwane_ = false;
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
  zerwane_ = false;
}

bool Database::isOpen() const {
  if (!QSqlDatabase::contains(name_)) return false;
  // A server stays open while its connection is broken: the next statement
  // makes the connection again.
  return serwer_.has_value() || QSqlDatabase::database(name_, false).isOpen();
}

QSqlDatabase Database::handle() const { return QSqlDatabase::database(name_, false); }

namespace {

// A statement that may be run again on a new connection when it met one
// that had broken before it: it starts a transaction or only reads.
bool powtarzalne(const QString& sql) {
  return sql.startsWith(QLatin1String("BEGIN")) ||
         sql.startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive);
}

}  // namespace

QSqlQuery Database::exec(const QString& sql, const QVariantList& values) {
  if (!isOpen()) throw AppError(-1, QStringLiteral("Brak połączenia z bazą danych"));
  if (isServer() && !handle().isOpen()) zerwane_ = true;
  if (zerwane_) {
    // Inside a transaction that the break ended, nothing more runs.
    if (transactionDepth_ > 0) throw sqlengine::lostConnection();
    reconnect();
  }
  try {
    return run(sql, values);
  } catch (const AppError& e) {
    if (!zerwane_ || transactionDepth_ > 0 || !powtarzalne(sql)) throw;
    reconnect();
    return run(sql, values);
  }
}

QSqlQuery Database::run(const QString& sql, const QVariantList& values) {
  try {
    return runOnce(sql, values);
  } catch (const AppError& e) {
    if (isServer() && e.numer() == sqlengine::kUtraconePolaczenie) zerwane_ = true;
    throw;
  }
}

QSqlQuery Database::runOnce(const QString& sql, const QVariantList& values) {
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
  if (!isServer()) {
    sqlengine::forEachRow(handle(), sql, values, row);
    return;
  }
  if (!handle().isOpen()) zerwane_ = true;
  if (zerwane_) {
    if (transactionDepth_ > 0) throw sqlengine::lostConnection();
    reconnect();
  }
  bool wiersze = false;
  try {
    sqlengine::forEachRow(handle(), sql, values, [&](const sqlengine::Row& r) {
      wiersze = true;
      row(r);
    });
  } catch (const AppError& e) {
    if (e.numer() != sqlengine::kUtraconePolaczenie) throw;
    zerwane_ = true;
    // A read that handed out no row yet may start again on a new connection.
    if (wiersze || transactionDepth_ > 0) throw;
    reconnect();
    sqlengine::forEachRow(handle(), sql, values, row);
  }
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
  // The server rolled back what the broken connection had begun.
  if (db_.zerwane_) return;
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
    try {
      db_.exec(QStringLiteral("COMMIT"));
    } catch (const AppError& e) {
      // Sent or not, the commit was not confirmed.
      if (db_.zerwane_ && e.numer() == sqlengine::kUtraconePolaczenie)
        throw sqlengine::lostConnectionAtCommit();
      throw;
    }
  } else {
    db_.exec(QStringLiteral("RELEASE sp%1").arg(level_));
  }
  done_ = true;
  --db_.transactionDepth_;
}
