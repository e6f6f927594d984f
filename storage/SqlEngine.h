#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>

class AppError;
class QSqlError;
class QSqlQuery;

// Everything that depends on the database engine in use, a database file
// (SQLite) or a PostgreSQL server: the column type names, the autonumber
// column, the catalogue of tables and columns, the start of a transaction
// and the long row-by-row reads. Records never spell these themselves.
namespace sqlengine {

enum class Engine { Sqlite, Postgres };

// The engine of an open connection (by its Qt driver).
Engine engine(const QSqlDatabase& db);

// SortKey: a text the program computes so that comparing its characters'
// code points gives the order wanted (domain/PolishSortKey.h); the engine
// compares it byte by byte, whatever the locale of the database.
enum class ColumnType { Autonumber, Text, Text50, Long, Integer, Byte, Currency, Date, SortKey };

// The declared type written into CREATE TABLE for a column type.
QString typeName(ColumnType t, Engine e = Engine::Sqlite);
// Identifier quoted for the engine ("name" with inner quotes doubled).
QString quoteIdentifier(const QString& name);

// A column's name as the engine keeps it: the server folds the names the
// records write unquoted to lower case, so its columns are made in lower
// case ("Lk" is lk there); a file keeps the name as given.
QString columnName(const QString& name, Engine e);

// The statement that opens the outermost transaction: on a file it takes
// the write lock at once; the server locks the rows a transaction changes.
QString beginStatement(Engine e);
// The statement that opens a read-only transaction whose reads all see the
// database as it was at its first read.
QString snapshotStatement(Engine e);
// The pattern operator that folds the letter case (SQLite's LIKE folds
// ASCII letters; the server's ILIKE every letter).
QString likeNoCase(Engine e);
// A column of a filter as the engine should check it row by row instead of
// walking the column's index (for a filter that matches most rows of a list
// read in another index's order): a file's planner takes the index of any
// filtered column it can, "+column" keeps it off; the server's planner
// weighs its indexes by their statistics, so there the column stays as it is.
QString withoutIndex(const QString& column, Engine e);

// An INSERT into a table with an autonumber key written so that its query
// hands back the key it gave (the server names it with RETURNING; a file
// tells the last key of its connection), and that key from the executed
// query. For statements prepared once and run many times; Database::insert
// runs one at once.
QString insertReturningKey(const QString& insert, const QString& keyColumn, Engine e);
qint64 insertedKey(QSqlQuery& q, Engine e);

QStringList tables(const QSqlDatabase& db);
QStringList columns(const QSqlDatabase& db, const QString& table);
// Names of the indexes of the program's tables.
QStringList indexes(const QSqlDatabase& db);

// After rows were copied in with their own keys: the next autonumber of
// the table follows the highest key (the server keeps it apart from the
// rows). Throws AppError.
void followAutonumber(const QSqlDatabase& db, const QString& table, const QString& column);

// The error numbers of a write that met another station's write on the
// server (a serialization failure or a deadlock, and the unique key two
// stations added at once): the whole action may be tried again.
constexpr int kKonfliktZapisu = 40001;
constexpr int kPowtorzonyKlucz = 23505;
// The error number of a statement that met a broken connection to the
// server (SQLSTATE 08006: the server restarted or stopped, the network was
// cut); the server rolled back the transaction in progress.
constexpr int kUtraconePolaczenie = 8006;

// What the user is told when a transaction met a broken connection, and
// when its commit did (whether the server took the commit is not known).
AppError lostConnection();
AppError lostConnectionAtCommit();

// The error of a failed statement as the user is told it: the failures that
// come from outside the program (the file and its folder, another program,
// the server and the network) in Polish with the engine's own words in
// brackets; others keep the engine's text. `file` is the database file, if
// any. On the server the number is the five-digit SQLSTATE (-1 when it has
// letters); a deadlock counts as kKonfliktZapisu and every failure of the
// connection itself as kUtraconePolaczenie.
AppError errorOf(const QSqlError& e, Engine engine, const QString& file = {});

// One row of a query read straight from the engine.
class Row {
 public:
  // The column as text (a number as its digits, a date as YYYY-MM-DD); a
  // null text for NULL.
  QString text(int column) const;
  qint64 number(int column) const;

 private:
  friend void forEachRow(const QSqlDatabase&, const QString&, const QVariantList&,
                         const std::function<void(const Row&)>&);
  void* statement_ = nullptr;         // a database file's statement
  const QSqlQuery* query_ = nullptr;  // a server's forward-only query
};

// Runs a query with its values bound in order and hands every row to
// `row`, one at a time: on a file through SQLite's own interface (for lists
// of many thousands of rows, where a QVariant made for every value of every
// row costs more than the query), on the server through a forward-only query
// that fetches row by row. Throws AppError with the engine's error number and
// text.
void forEachRow(const QSqlDatabase& db, const QString& sql, const QVariantList& values,
                const std::function<void(const Row&)>& row);

}  // namespace sqlengine
