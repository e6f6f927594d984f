#include "repair/ServerMaintenance.h"

#include "storage/Database.h"

void porzadkuj_baze_na_serwerze(Database& db) {
  // Outside any transaction: the server runs VACUUM on its own.
  db.exec(QStringLiteral("VACUUM ANALYZE"));
}
