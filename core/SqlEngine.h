#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>

// Everything that depends on the database engine in use (SQLite): the column
// type names, the autonumber column, the catalogue of tables and columns.
// Records never spell these themselves.
namespace sqlengine {

enum class ColumnType { Autonumber, Text, Text50, Long, Integer, Byte, Currency, Date };

// The declared type written into CREATE TABLE for a column type.
QString typeName(ColumnType t);
// Identifier quoted for the engine ("name" with inner quotes doubled).
QString quoteIdentifier(const QString& name);

QStringList tables(const QSqlDatabase& db);
QStringList columns(const QSqlDatabase& db, const QString& table);

// One row of a query read straight from the engine.
class Row {
 public:
  explicit Row(void* statement) : statement_(statement) {}
  // The column as text (a number as its digits); a null text for NULL.
  QString text(int column) const;
  qint64 number(int column) const;

 private:
  void* statement_;
};

// Runs a query with its values bound in order and hands every row to
// `row`, reading the values through the engine's own interface: for lists
// of many thousands of rows, where a QVariant made for every value of
// every row costs more than the query. Throws AppError with the engine's
// error number and text.
void forEachRow(const QSqlDatabase& db, const QString& sql, const QVariantList& values,
                const std::function<void(const Row&)>& row);

}  // namespace sqlengine
