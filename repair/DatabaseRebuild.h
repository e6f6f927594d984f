#pragma once

#include <QString>

#include <vector>

#include "domain/AppError.h"
#include "repair/RowSalvage.h"

// Raised when another program has the database open, so it must not be
// rebuilt now.
class DatabaseInUse : public AppError {
 public:
  DatabaseInUse() : AppError(-1, QStringLiteral("Baza danych jest używana przez inny program")) {}
};

// Both operations hold the database exclusively while they run, build the
// new database as a separate file beside it, check that file with the
// engine's integrity check and the kind check, and only then put it in the
// database's place in one step. Whatever fails, the database file is left as
// it was (AppError, or DatabaseInUse when another program uses it).

// Compacts the database: it is copied to "przelewy.mdb" in the working
// folder (the copy stays there) and rebuilt from that copy without the space
// of deleted rows.
void kompaktuj_baze(const QString& plik_bazy, const QString& katalog_roboczy);

// Repairs the database: it is copied to "przelewy.rep" in the working folder
// through the engine's backup (the copy stays there and opens on its own,
// with whatever a crashed program left half written rolled back), then
// rebuilt; a database that fails the integrity check is rebuilt from the rows
// that can still be read. Gives the tables whose rows could not be read.
std::vector<LostRows> napraw_baze(const QString& plik_bazy, const QString& katalog_roboczy);
