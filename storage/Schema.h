#pragma once

#include <QString>
#include <vector>

#include "storage/SqlEngine.h"

class Database;

// The tables of przelewy.mdb and what a new database is filled with.
namespace schema {

struct Column {
  QString name;
  sqlengine::ColumnType type;
};

struct Table {
  QString name;
  std::vector<Column> columns;
};

// The number that marks a database of this program: the table "123" holds it
// in its column "123". The repair tool checks the same number.
constexpr int kZnakBazy = 738219;

// The version of the tables, kept by the engine as user_version; a database
// that names a higher one was written by a newer release.
constexpr int kWersjaSchematu = 1;

const std::vector<Table>& tables();

// Creates every table of a new, empty database with its indexes and fills
// in the kind mark, the register groups and a few currencies, in one
// transaction. Throws AppError.
void create(Database& db);

// Creates every table with its indexes and no rows, in one transaction (a
// savepoint inside another). Throws AppError.
void create_tables(Database& db);

// Adds the indexes of the document tables that a database lacks (the
// register, the statement and the reports look documents up by date, own
// company and recipient; the contractor list is read in the order of its
// keys). Throws AppError.
void create_indexes(Database& db);

// Adds to a database made by an earlier release the tables and columns added
// since (the own companies' NRS column, the imported statement movements, the
// paid date of the documents, the keys of the contractor list) and writes
// the keys of the contractor list into the rows that lack them, and on a
// server widens the whole-number columns an earlier release made narrower
// than a file's to eight bytes, in one transaction; true when it added or
// widened a column. A database that has everything
// is only read. Throws AppError.
bool upgrade(Database& db);

// Whether a later release added the table (no column given) or the column
// of the table: a database of an earlier release lacks it until upgrade()
// adds it.
bool added_later(const QString& table, const QString& column = {});

}  // namespace schema
