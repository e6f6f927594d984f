/*
 * Reads the own companies from the database into a hash that leads from an account number to its
 * company, one entry per account.
 */
#include "statement_import/OwnCompanies.h"

#include "storage/Database.h"
#include "statement_import/AccountHolders.h"

QHash<QString, OwnCompany> nasze_rachunki(Database& db) {
  QHash<QString, OwnCompany> wynik;
  db.forEachRow(QStringLiteral("SELECT %1 FROM my ORDER BY id1").arg(kolumny_posiadacza(QStringLiteral("m"))),
                {}, [&wynik](const sqlengine::Row& r) {
                  const AccountHolder f = posiadacz(r);
                  for (const QString& rachunek : f.rachunki) {
                    // Rows come in id1 order and a known account is skipped, so the lowest id1
                    // keeps it.
                    if (!wynik.contains(rachunek))
                      wynik.insert(rachunek, {f.id1, f.nazwa, f.adres, rachunek});
                  }
                });
  return wynik;
}
