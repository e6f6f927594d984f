#include "statement_import/ContractorIndex.h"

#include "storage/Database.h"
#include "domain/TaxIdentifiers.h"
#include "statement_import/AccountHolders.h"

ContractorIndex::ContractorIndex(Database& db) {
  db.forEachRow(QStringLiteral("SELECT %1, nip FROM kontrach WHERE klienturzad IS NULL OR klienturzad <> 1 "
                               "ORDER BY id1")
                    .arg(kolumny_posiadacza(QString())),
                {}, [this](const sqlengine::Row& r) {
                  const AccountHolder k = posiadacz(r);
                  const Payer p{k.id1, k.nazwa, k.adres};
                  for (const QString& rachunek : k.rachunki) {
                    if (!rachunki_.contains(rachunek)) rachunki_.insert(rachunek, p);
                  }
                  const QString nip = normalizuj_identyfikator(r.text(kKolumnyPosiadacza));
                  if (nip.size() == 10 && !nipy_.contains(nip)) nipy_.insert(nip, p);
                });
}

const Payer* ContractorIndex::po_rachunku(const QString& rachunek) const {
  const auto it = rachunki_.constFind(rachunek);
  return it == rachunki_.constEnd() ? nullptr : &*it;
}

const Payer* ContractorIndex::po_nip(const QString& nip) const {
  const auto it = nipy_.constFind(nip);
  return it == nipy_.constEnd() ? nullptr : &*it;
}
