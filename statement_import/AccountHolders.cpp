#include "statement_import/AccountHolders.h"

#include "domain/AddressLine.h"
#include "domain/Contractor.h"
#include "storage/SqlEngine.h"
#include "statement_import/StatementDetails.h"

QString kolumny_posiadacza(const QString& przedrostek) {
  QStringList kolumny{QStringLiteral("id1")};
  for (const char* k : {"nazwa", "miejscowosc", "ulica", "numerdomu", "numermieszk", "lk", "nr_banku",
                        "rachunek1", "lk2", "nr_banku2", "rachunek2"}) {
    kolumny << przedrostek + QLatin1String(k);
  }
  return kolumny.join(QStringLiteral(", "));
}

AccountHolder posiadacz(const sqlengine::Row& r) {
  Contractor k;
  k.miejscowosc = r.text(2);
  k.ulica = r.text(3);
  k.numerdomu = r.text(4);
  k.numermieszk = r.text(5);
  AccountHolder p;
  p.id1 = static_cast<qint32>(r.number(0));
  p.nazwa = r.text(1);
  p.adres = adres_kontrahenta(k).simplified();
  for (const int c : {6, 9}) {
    const QString rachunek = numer_rachunku(r.text(c) + r.text(c + 1) + r.text(c + 2));
    if (!rachunek.isEmpty()) p.rachunki << rachunek;
  }
  return p;
}
