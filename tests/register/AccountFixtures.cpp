#include "tests/register/AccountFixtures.h"

#include <QSqlQuery>
#include <QVariant>

#include "storage/AppState.h"
#include "storage/ContractorSearchKeys.h"
#include "widgets/RowListView.h"
#include "storage/SqlText.h"
#include "register/MovementList.h"

namespace {

int wstaw(const QString& sql, const QVariantList& wartosci, const QString& klucz = QStringLiteral("nr_id")) {
  return static_cast<int>(stan().baza_danych.insert(sql, wartosci, klucz));
}

QVariant albo_null(const QString& t) { return tekst_lub_null(t); }

}  // namespace

QStringList kolumna(const MovementList* lista, int k) {
  QStringList t;
  const QAbstractItemModel* m = lista->rowList->model();
  for (int i = 0; i < m->rowCount(); ++i) t << m->index(i, k).data().toString();
  return t;
}

qint32 nasza_firma(const QString& nazwa, bool domyslna) {
  return wstaw(QStringLiteral("INSERT INTO my (mskrot, mnazwa, mmiejscowosc, mulica, mnumerdomu, "
                              "mnumermieszk, mlk, mnr_banku, mrachunek1, mdomyslnekonto, mdomyslnafirma, %1) "
                              "VALUES (?, ?, 'Kraków', 'Długa', '5', '3', '12', '34567890', "
                              "'1111222233334444', 0, ?, ?, ?, ?, ?)")
                   .arg(klucze_kontrahenta::kolumny(QStringLiteral("my")).join(QStringLiteral(", "))),
               QVariantList{nazwa.left(15), nazwa, domyslna ? 1 : 0} +
                   klucze_kontrahenta::wartosci(nazwa.left(15), nazwa, QStringLiteral("Kraków"), {}),
               QStringLiteral("id1"));
}

int przelew(qint32 id_my, const QDate& data, const QString& kwota, const QString& odbiorca,
            const QString& tytul, int bufor) {
  return wstaw(QStringLiteral("INSERT INTO kartoteka (data, kwota, dost_nazwa, tytulem, id_my, bufor) "
                              "VALUES (?, ?, ?, ?, ?, ?)"),
               {data_sql(data), albo_null(kwota), albo_null(odbiorca), albo_null(tytul), id_my, bufor});
}

int wplyw(qint32 id_my, const QDate& data, const QString& kwota, const QString& od_kogo, const QString& tytul,
          int bufor) {
  return wstaw(QStringLiteral("INSERT INTO kartotekawplywy (data, kwota, dost_nazwa, tytulem, id_my, bufor) "
                              "VALUES (?, ?, ?, ?, ?, ?)"),
               {data_sql(data), albo_null(kwota), albo_null(od_kogo), albo_null(tytul), id_my, bufor});
}

int podatek(qint32 id_platnik, const QDate& data, const QString& kwota, const QString& zobowiazanie,
            int bufor) {
  return wstaw(
      QStringLiteral("INSERT INTO kartotekaskarbowy (data, kwota, identyfikacjazobowiazania, "
                     "id_platnik, bufor, nazwaus) VALUES (?, ?, ?, ?, ?, ?)"),
      {data_sql(data), albo_null(kwota), albo_null(zobowiazanie), id_platnik, bufor, kUrzadSkarbowy});
}

int zus(qint32 id_platnik, const QDate& data, const QString& kwota, const QString& celkontozus, int bufor) {
  return wstaw(QStringLiteral("INSERT INTO kartotekazus (data, kwota, celkontozus, id_platnik, bufor) "
                              "VALUES (?, ?, ?, ?, ?)"),
               {data_sql(data), albo_null(kwota), albo_null(celkontozus), id_platnik, bufor});
}
