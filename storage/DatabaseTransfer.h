#pragma once

#include <QString>

#include "storage/DatabaseServerSettings.h"

class Database;

// Moving the program's database between a file and a PostgreSQL server
// ("Przenieś bazę na serwer…" and back).
namespace przenoszenie {

// Copies every table of the program from `zrodlo` into `cel`, which holds
// none of them yet (an empty server database or a new file): makes the
// tables with cel's own types and indexes, copies the rows as one snapshot
// of zrodlo, sets the autonumbers after the highest keys and compares the
// row count of every table, all in one transaction of cel. On any failure
// or difference cel is left as empty as it was. Throws AppError with a
// Polish description.
void kopiuj_baze(Database& zrodlo, Database& cel);

// The database file `plik` into an empty database on the server. The file is
// held exclusively (no other program may write to it meanwhile) and checked
// to be one of this program's. Only when the copy agreed, [serwer_bazy] of
// `ini` switches to the server. False, with *blad in Polish, otherwise (the
// setting and the file then stay as they were).
bool przenies_na_serwer(const QString& plik, const DatabaseServer& serwer, const QString& haslo,
                        const QString& ini, QString* blad);

// The server's database into przelewy.mdb, a new file in `katalog`; when
// the copy agreed, [sciezka_bazy] "baza" becomes `katalog` and [serwer_bazy]
// switches to the file. A folder that already holds przelewy.mdb is refused.
bool przenies_do_pliku(const DatabaseServer& serwer, const QString& haslo, const QString& katalog,
                       const QString& ini, QString* blad);

}  // namespace przenoszenie
