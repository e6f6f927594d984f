#pragma once

#include <QString>
#include <vector>

class Database;

// The rows of a table that a repair could not read.
struct LostRows {
  QString tabela;
  // How many, when the damaged file still tells how many rows the table
  // had; -1 when it does not.
  qint64 ile = -1;
};

// Copies what can still be read of a damaged database into an empty one:
// the tables, indexes and other objects as the catalogue describes them, then
// every table's rows in key order, stepping over pages that cannot be read
// (their rows are lost), and the autonumber counters. Throws AppError when
// the catalogue itself cannot be read or the new database cannot be written.
// Gives the tables whose unreadable rows were stepped over.
std::vector<LostRows> odzyskaj_dane(Database& uszkodzona, Database& nowa);
