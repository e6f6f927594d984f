#pragma once

class Database;

// The upkeep of a database on a PostgreSQL server, in place of compacting
// and repairing a file: VACUUM ANALYZE gives the space of deleted and changed
// rows back for reuse and renews the statistics the server plans queries by.
// It runs beside the stations at work (no lock file, nothing is replaced;
// the server itself recovers from a crash). Throws AppError.
void porzadkuj_baze_na_serwerze(Database& db);
