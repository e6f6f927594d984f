#include "bank_export/PeriodDocuments.h"

#include <QSqlQuery>

#include "storage/Database.h"
#include "domain/DocumentState.h"
#include "storage/SqlText.h"

QList<StoredDocument> dokumenty_okresu(Database& db, const QDate& od, const QDate& do_,
                                       const QList<DocumentKind>& rodzaje) {
  static const QList<QPair<DocumentKind, QString>> kTabele = {
      {DocumentKind::Transfer, QStringLiteral("kartoteka")},
      {DocumentKind::Zus, QStringLiteral("kartotekazus")},
      {DocumentKind::Tax, QStringLiteral("kartotekaskarbowy")}};
  const DateRange zakres{od, do_};
  QList<StoredDocument> wynik;
  for (const auto& [r, tabela] : kTabele) {
    if (!rodzaje.contains(r)) continue;
    QSqlQuery q = db.exec(QStringLiteral("SELECT nr_id FROM %1 WHERE bufor = ? AND %2 ORDER BY nr_id")
                              .arg(tabela, zakres.warunek(QStringLiteral("data"))),
                          QVariantList{bufor_sql(DocumentState::Approved)} + zakres.wartosci());
    while (q.next()) wynik.append({r, q.value(0).toInt()});
  }
  return wynik;
}

QPair<QDate, QDate> miesiac_dnia(const QDate& dzien) {
  const QDate pierwszy(dzien.year(), dzien.month(), 1);
  return {pierwszy, pierwszy.addMonths(1).addDays(-1)};
}
