#pragma once

#include <QByteArray>
#include <QSqlQuery>
#include <QString>
#include <QtGlobal>
#include <vector>

class Database;

// One statement prepared once and run for each of many rows a single user
// action writes (the movements of an imported bank statement). On a database
// file it runs straight through SQLite's own interface, which spares a
// QVariant and Qt's bookkeeping for every value of every row; on the server
// it is a prepared query. Values are bound by position, from 0, and stay
// bound until bound again. The statement must not outlive the connection.
class PreparedStatement {
 public:
  // keyColumn: for an INSERT into a table with an autonumber key, the key
  // column, whose new value run() gives. Throws AppError.
  PreparedStatement(Database& db, const QString& sql, const QString& keyColumn = {});
  ~PreparedStatement();
  PreparedStatement(const PreparedStatement&) = delete;
  PreparedStatement& operator=(const PreparedStatement&) = delete;

  // An empty text binds NULL, as the records leave a text column without a
  // value.
  PreparedStatement& bind(int i, const QString& tekst);
  PreparedStatement& bind(int i, qint64 liczba);

  // Runs the statement; gives the key of the row an INSERT with keyColumn
  // added, otherwise 0. Throws AppError with the engine's error.
  qint64 run();

 private:
  Database& db_;
  bool klucz_ = false;
  void* plik_ = nullptr;            // a database file's statement
  std::vector<QByteArray> teksty_;  // the texts bound to it, by position
  QSqlQuery serwer_;                // the server's query
};
