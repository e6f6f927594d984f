/*
 * Drops tables from a list read before the first drop, catching each failure separately so the
 * remaining tables still get their turn.
 */
#include "storage/ReportTables.h"

#include "domain/AppError.h"
#include "storage/Database.h"

void usun_tabele_raportow(Database& db) {
  for (const QString& tabela : db.tables()) {
    if (!tabela.startsWith(QStringLiteral("rap"), Qt::CaseSensitive)) continue;
    try {
      db.dropTable(tabela);
    } catch (const AppError&) {
      // Left for the next start.
    }
  }
}
