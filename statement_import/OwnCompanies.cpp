#include "statement_import/OwnCompanies.h"

#include "contractors/AddressLine.h"
#include "contractors/ContractorBuffer.h"
#include "core/Database.h"
#include "statement_import/StatementDetails.h"

QHash<QString, NaszaFirma> nasze_rachunki(Database& db) {
  QHash<QString, NaszaFirma> wynik;
  db.forEachRow(
      QStringLiteral("SELECT id1, mnazwa, mmiejscowosc, mulica, mnumerdomu, mnumermieszk, "
                     "mlk, mnr_banku, mrachunek1, mlk2, mnr_banku2, mrachunek2 FROM my ORDER BY id1"),
      {}, [&wynik](const sqlengine::Row& r) {
        DaneKontrahenta k;
        k.miejscowosc = r.text(2);
        k.ulica = r.text(3);
        k.numerdomu = r.text(4);
        k.numermieszk = r.text(5);
        NaszaFirma f;
        f.id1 = static_cast<qint32>(r.number(0));
        f.nazwa = r.text(1);
        f.adres = adres_kontrahenta(k).simplified();
        for (const int c : {6, 9}) {
          f.rachunek = numer_rachunku(r.text(c) + r.text(c + 1) + r.text(c + 2));
          if (!f.rachunek.isEmpty() && !wynik.contains(f.rachunek)) wynik.insert(f.rachunek, f);
        }
      });
  return wynik;
}
