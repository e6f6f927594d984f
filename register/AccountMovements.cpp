#include "register/AccountMovements.h"

#include <QVariant>

#include "bank_export/CashDeposit.h"
#include "storage/AppState.h"
#include "storage/SqlText.h"
#include "register/ReportRows.h"
#include "register/TaxPaymentTitle.h"

namespace {

// A year of a busy account runs to thousands of rows: they are read
// straight from the engine. With the payer's account in the eighth column a
// cash deposit is marked.
std::vector<Movement> czytaj(const QString& sql, const QVariantList& wartosci, bool zKontemPlatnika = false) {
  std::vector<Movement> wynik;
  stan().baza_danych.forEachRow(sql, wartosci, [&](const sqlengine::Row& r) {
    Movement o;
    o.data = QDate::fromString(r.text(0), Qt::ISODate);
    o.kwota = r.text(1);
    o.kontrahent = r.text(2);
    o.tytulem = r.text(3);
    o.pzs = static_cast<qint16>(r.number(4));
    o.nr_id = r.text(5);
    o.wplata = zKontemPlatnika && wplata_gotowkowa(r.text(7));
    wynik.push_back(std::move(o));
  });
  return wynik;
}

}  // namespace

std::vector<Movement> AccountMovements::dokumenty_firmy(qint32 id_my, const DateRange& zakres) const {
  const QString data = zakres.warunek(QStringLiteral("data"));
  const QString platnik =
      QStringLiteral("COALESCE(lkplatnik, '') || COALESCE(bankplatnik, '') || COALESCE(rachunekplatnik, '')");
  const QString sql =
      QStringLiteral("SELECT data, kwota, nazwaus, %1, 2, nr_id, 0 AS rodzaj, ").arg(opis_podatku_sql()) +
      platnik + QStringLiteral(" FROM kartotekaskarbowy WHERE id_platnik = ? AND bufor = 0 AND ") + data +
      QStringLiteral(
          " UNION ALL SELECT data, kwota, dost_nazwa, tytulem, 0, nr_id, 1, "
          "COALESCE(my_lk, '') || COALESCE(my_bank, '') || COALESCE(my_konto, '') "
          "FROM kartoteka WHERE id_my = ? AND bufor = 0 AND ") +
      data +
      QStringLiteral(
          " UNION ALL SELECT data, kwota, ?, "
          "CASE WHEN tytul IS NOT NULL AND tytul <> '' THEN 'Zus - ' || tytul "
          "WHEN celkontozus IS NULL OR celkontozus = '' THEN NULL "
          "ELSE 'Zus - ' || celkontozus END, 1, nr_id, 2, ") +
      platnik + QStringLiteral(" FROM kartotekazus WHERE id_platnik = ? AND bufor = 0 AND ") + data +
      QStringLiteral(" ORDER BY rodzaj, nr_id");
  QVariantList wartosci;
  for (int i = 0; i < 2; ++i) wartosci << id_my << zakres.wartosci();
  wartosci << kNazwaZus << id_my << zakres.wartosci();
  return czytaj(sql, wartosci, true);
}

std::vector<Movement> AccountMovements::obciazenia(qint32 id_my, const DateRange& zakres) const {
  std::vector<Movement> wynik = dokumenty_firmy(id_my, zakres);
  std::erase_if(wynik, [](const Movement& o) { return o.wplata; });
  return wynik;
}

std::vector<Movement> AccountMovements::wplaty_gotowkowe(qint32 id_my, const DateRange& zakres) const {
  std::vector<Movement> wynik = dokumenty_firmy(id_my, zakres);
  std::erase_if(wynik, [](const Movement& o) { return !o.wplata; });
  return wynik;
}

std::vector<Movement> AccountMovements::wplywy(qint32 id_my, const DateRange& zakres) const {
  return czytaj(QStringLiteral("SELECT data, kwota, dost_nazwa, tytulem, 0, nr_id FROM kartotekawplywy "
                               "WHERE id_my = ? AND bufor = 0 AND ") +
                    zakres.warunek(QStringLiteral("data")) + QStringLiteral(" ORDER BY nr_id"),
                QVariantList{id_my} + zakres.wartosci());
}

void AccountMovements::usun_wplyw(qint32 nr_id) const {
  stan().baza_danych.exec(QStringLiteral("DELETE FROM kartotekawplywy WHERE nr_id = ?"), {nr_id});
}
