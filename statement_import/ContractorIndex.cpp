#include "statement_import/ContractorIndex.h"

#include "contractors/AddressLine.h"
#include "contractors/ContractorBuffer.h"
#include "core/Database.h"
#include "core/TaxIdentifiers.h"
#include "statement_import/StatementDetails.h"

IndeksKontrahentow::IndeksKontrahentow(Database& db) {
  db.forEachRow(QStringLiteral("SELECT id1, nazwa, miejscowosc, ulica, numerdomu, numermieszk, nip, "
                               "Lk, nr_banku, rachunek1, lk2, nr_banku2, rachunek2 FROM kontrach "
                               "WHERE klienturzad IS NULL OR klienturzad <> 1 ORDER BY id1"),
                {}, [this](const sqlengine::Row& r) {
                  DaneKontrahenta k;
                  k.miejscowosc = r.text(2);
                  k.ulica = r.text(3);
                  k.numerdomu = r.text(4);
                  k.numermieszk = r.text(5);
                  Platnik p;
                  p.id1 = static_cast<qint32>(r.number(0));
                  p.nazwa = r.text(1);
                  p.adres = adres_kontrahenta(k).simplified();
                  for (const int c : {7, 10}) {
                    const QString rachunek = numer_rachunku(r.text(c) + r.text(c + 1) + r.text(c + 2));
                    if (!rachunek.isEmpty() && !rachunki_.contains(rachunek)) rachunki_.insert(rachunek, p);
                  }
                  const QString nip = normalizuj_identyfikator(r.text(6));
                  if (nip.size() == 10 && !nipy_.contains(nip)) nipy_.insert(nip, p);
                });
}

const Platnik* IndeksKontrahentow::po_rachunku(const QString& rachunek) const {
  const auto it = rachunki_.constFind(rachunek);
  return it == rachunki_.constEnd() ? nullptr : &*it;
}

const Platnik* IndeksKontrahentow::po_nip(const QString& nip) const {
  const auto it = nipy_.constFind(nip);
  return it == nipy_.constEnd() ? nullptr : &*it;
}
