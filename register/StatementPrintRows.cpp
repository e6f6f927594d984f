/*
 * Builds the printout rows from two lists of movements. dodaj makes one record for each movement
 * that has an amount, and wiersze_zestawienia joins both lists and sorts them by date.
 */
#include "register/StatementPrintRows.h"

#include <QSqlField>
#include <algorithm>

#include "domain/Money.h"

namespace {

// The columns must all exist from the start, because setValue on a name the record lacks stores
// nothing; kwota and nr_id are never filled afterwards.
QSqlRecord pusty_wiersz() {
  QSqlRecord r;
  r.append(QSqlField(QStringLiteral("Data"), QMetaType(QMetaType::QDate)));
  for (const char* nazwa : {"kwota", "KwotaWplata", "kontrahent", "tytulem", "KwotaWyplata", "nr_id"}) {
    r.append(QSqlField(QLatin1String(nazwa), QMetaType(QMetaType::QString)));
  }
  return r;
}

QString albo_spacja(const QString& tekst) { return tekst.isEmpty() ? QStringLiteral(" ") : tekst; }

void dodaj(QList<QSqlRecord>& wiersze, const std::vector<Movement>& operacje, bool wyplata) {
  const QString kreska = QStringLiteral("-");
  for (const Movement& o : operacje) {
    if (o.kwota.isEmpty()) continue;
    const auto kwota = Money::parse(o.kwota);
    // An amount that cannot be parsed is printed as it was stored rather than dropped.
    const QString stala = kwota ? kwota->toText() : o.kwota;
    QSqlRecord r = pusty_wiersz();
    r.setValue(QStringLiteral("Data"), o.data);
    r.setValue(QStringLiteral("KwotaWyplata"), wyplata ? stala : kreska);
    r.setValue(QStringLiteral("KwotaWplata"), wyplata ? kreska : stala);
    r.setValue(QStringLiteral("tytulem"), albo_spacja(o.tytulem));
    r.setValue(QStringLiteral("kontrahent"), albo_spacja(o.kontrahent));
    wiersze << r;
  }
}

}  // namespace

QList<QSqlRecord> wiersze_zestawienia(const std::vector<Movement>& obciazenia,
                                      const std::vector<Movement>& wplywy) {
  QList<QSqlRecord> wiersze;
  // Debits have to be added before credits: the stable sort keeps this order among equal dates.
  dodaj(wiersze, obciazenia, true);
  dodaj(wiersze, wplywy, false);
  // In date order, so that the running balance follows the account; on one
  // day the debits come first.
  std::stable_sort(wiersze.begin(), wiersze.end(), [](const QSqlRecord& a, const QSqlRecord& b) {
    return a.value(QStringLiteral("Data")).toDate() < b.value(QStringLiteral("Data")).toDate();
  });
  return wiersze;
}
