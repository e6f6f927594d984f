#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <optional>

#include "storage/DatabaseLock.h"
#include "storage/DatabaseServerSettings.h"
#include "storage/SqlEngine.h"

// One named connection to the program's database: a file, or a database on
// a PostgreSQL server. Every statement is built from fixed text and takes
// its values as bound parameters.
class Database {
 public:
  explicit Database(QString connectionName = QStringLiteral("baza_danych"));
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  // Opens an existing file for reading and writing; a missing file is not
  // created. On failure the connection stays closed and *error says why.
  // While open, the connection holds the file's use lock shared (see
  // DatabaseFileLock); a file that a tool holds exclusively does not open.
  bool open(const QString& path, QString* error = nullptr);
  // Creates the file when it is missing (used by the installation), with
  // the mode of a data file (see storage/FileWrite.h).
  bool create(const QString& path, QString* error = nullptr);
  // Opens a new, empty database held in memory only, gone when closed.
  bool openInMemory(QString* error = nullptr);
  // Connects to a database on a PostgreSQL server. An empty password lets
  // the driver take it from the user's password file (~/.pgpass,
  // PGPASSFILE); a password given is held by this object only, for
  // reopen(). On failure the connection stays closed and *error says why.
  bool openServer(const DatabaseServer& serwer, const QString& haslo = {}, QString* error = nullptr);
  // Opens again what was open last (the same file or server).
  bool reopen(QString* error = nullptr);
  // Whether the server's connection broke (the server restarted, the
  // network was cut) since it was last made: the next statement outside a
  // transaction connects again first.
  bool connectionLost() const { return zerwane_; }
  void close();
  bool isOpen() const;
  // The file; for a server "uzytkownik@host:port/baza".
  QString path() const { return path_; }
  bool isServer() const { return serwer_.has_value(); }
  const std::optional<DatabaseServer>& server() const { return serwer_; }
  sqlengine::Engine engine() const {
    return isServer() ? sqlengine::Engine::Postgres : sqlengine::Engine::Sqlite;
  }
  QSqlDatabase handle() const;

  // Runs one statement with its values bound in order; throws AppError with
  // the engine's error number and text when it fails. On a server whose
  // connection broke, a statement outside a transaction connects again
  // first, and a transaction's start or a read that meets a connection found
  // broken only then is run again once on a new one; a statement inside a
  // transaction fails (the server rolled the transaction back) and the next
  // action connects again.
  QSqlQuery exec(const QString& sql, const QVariantList& values = {});

  // Runs an INSERT into a table with an autonumber key and gives the key
  // the database handed out. Throws AppError like exec.
  qint64 insert(const QString& sql, const QVariantList& values, const QString& keyColumn);

  // Runs a query that lists many rows and hands each to `row` (see
  // sqlengine::forEachRow); throws AppError like exec.
  void forEachRow(const QString& sql, const QVariantList& values,
                  const std::function<void(const sqlengine::Row&)>& row);

  // Names of the tables, without the engine's own.
  QStringList tables() const;
  // Column names of a table, in table order; empty when the table is missing.
  QStringList columns(const QString& table) const;
  // Drops a table; throws AppError when it cannot.
  void dropTable(const QString& table);

  // Milliseconds a statement waits for another program's lock.
  void setBusyTimeout(int ms) { busyTimeoutMs_ = ms; }
  // Whether open() takes the use lock (on by default; off for the working
  // copies that only the repair tool ever sees).
  void setUseLock(bool on) { useLock_ = on; }

 private:
  friend class Transaction;
  bool openWith(const QString& path, const QString& mode, QString* error);
  // One statement; a failure that broke the server's connection is noted.
  QSqlQuery run(const QString& sql, const QVariantList& values);
  QSqlQuery runOnce(const QString& sql, const QVariantList& values);
  static void przygotujSesje(const QSqlDatabase& db);
  // Connects to the same server again; throws AppError when it cannot.
  void reconnect();

  QString name_;
  QString path_;
  std::optional<DatabaseServer> serwer_;
  QString haslo_;
  int busyTimeoutMs_ = 5000;
  int transactionDepth_ = 0;
  bool useLock_ = true;
  bool zerwane_ = false;
  DatabaseFileLock blokada_;
};

// The writes of one user action: they land together or not at all. On a
// file the outermost scope takes the write lock at once (so reading a value
// and writing it back cannot interleave with another program); on a server
// the rows written stay locked to the end. Inner scopes are savepoints. Without commit() the destructor rolls
// back.
class Transaction {
 public:
  explicit Transaction(Database& db);  // throws AppError
  ~Transaction();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;

  void commit();  // throws AppError

 private:
  Database& db_;
  int level_;
  bool done_ = false;
};
