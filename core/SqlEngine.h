#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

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

}  // namespace sqlengine
