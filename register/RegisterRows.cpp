#include "register/RegisterRows.h"

#include <QSqlQuery>
#include <QVariant>

#include "core/AppState.h"
#include "register/ZusFundNames.h"

namespace {

// The columns of a kind's list and its table, plain or cyclic; empty names
// for a kind that is none.
struct ZrodloRodzaju {
  QString tabela;
  QString kolumny;
  QString platnik;
};

ZrodloRodzaju zrodlo(int rodzaj, bool cykl) {
  const QString c = cykl ? QStringLiteral("cykl") : QString();
  switch (rodzaj) {
    case 0:
      return {QStringLiteral("kartoteka") + c, QStringLiteral("data, kwota, dost_nazwa, tytulem, nr_id"),
              QStringLiteral("id_my")};
    case 1:
      return {QStringLiteral("kartotekazus") + c, QStringLiteral("data, kwota, celkontozus, NULL, nr_id"),
              QStringLiteral("id_platnik")};
    case 2:
      return {QStringLiteral("kartotekaskarbowy") + c,
              QStringLiteral("data, kwota, identyfikacjazobowiazania, NULL, nr_id"),
              QStringLiteral("id_platnik")};
    default: return {};
  }
}

std::vector<WierszDokumentu> wiersze(int rodzaj, QSqlQuery& q) {
  std::vector<WierszDokumentu> w;
  while (q.next()) {
    WierszDokumentu d;
    d.data = q.value(0).toString();
    d.kwota = q.value(1).toString();
    d.kolumna3 = rodzaj == 1 ? nazwa_funduszu_zus(q.value(2).toString()) : q.value(2).toString();
    d.kolumna4 = q.value(3).toString();
    d.nr_id = q.value(4).toInt();
    w.push_back(std::move(d));
  }
  return w;
}

}  // namespace

std::vector<WierszDokumentu> dokumenty_rejestru(int rodzaj, const ZakresDat& zakres, int bufor) {
  const ZrodloRodzaju z = zrodlo(rodzaj, false);
  if (z.tabela.isEmpty()) return {};
  QVariantList wartosci = zakres.wartosci();
  wartosci << bufor;
  QSqlQuery q =
      stan().baza_danych.exec(QStringLiteral("SELECT ") + z.kolumny + QStringLiteral(" FROM ") + z.tabela +
                                  QStringLiteral(" WHERE ") + zakres.warunek(QStringLiteral("data")) +
                                  QStringLiteral(" AND bufor = ? ORDER BY nr_id"),
                              wartosci);
  return wiersze(rodzaj, q);
}

std::vector<WierszDokumentu> szablony_firmy(int rodzaj, qint32 id_firmy) {
  const ZrodloRodzaju z = zrodlo(rodzaj, true);
  if (z.tabela.isEmpty()) return {};
  QSqlQuery q =
      stan().baza_danych.exec(QStringLiteral("SELECT ") + z.kolumny + QStringLiteral(" FROM ") + z.tabela +
                                  QStringLiteral(" WHERE ") + z.platnik + QStringLiteral(" = ?"),
                              {id_firmy});
  return wiersze(rodzaj, q);
}
