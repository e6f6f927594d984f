#include "register/RegisterRows.h"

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

// The rows of the query over the columns of zrodlo(); the register lists
// up to a hundred thousand of them, so they are read straight from the
// engine.
std::vector<WierszDokumentu> wiersze(int rodzaj, const QString& sql, const QVariantList& wartosci) {
  std::vector<WierszDokumentu> w;
  stan().baza_danych.forEachRow(sql, wartosci, [&](const sqlengine::Row& r) {
    WierszDokumentu d;
    d.data = r.text(0);
    d.kwota = r.text(1);
    d.kolumna3 = rodzaj == 1 ? nazwa_funduszu_zus(r.text(2)) : r.text(2);
    d.kolumna4 = r.text(3);
    d.nr_id = static_cast<qint32>(r.number(4));
    w.push_back(std::move(d));
  });
  return w;
}

}  // namespace

std::vector<WierszDokumentu> dokumenty_rejestru(int rodzaj, const ZakresDat& zakres, StanDokumentu bufor) {
  const ZrodloRodzaju z = zrodlo(rodzaj, false);
  if (z.tabela.isEmpty()) return {};
  QVariantList wartosci = zakres.wartosci();
  wartosci << bufor_sql(bufor);
  return wiersze(rodzaj,
                 QStringLiteral("SELECT ") + z.kolumny + QStringLiteral(" FROM ") + z.tabela +
                     QStringLiteral(" WHERE ") + zakres.warunek(QStringLiteral("data")) +
                     QStringLiteral(" AND bufor = ? ORDER BY nr_id"),
                 wartosci);
}

std::vector<WierszDokumentu> szablony_firmy(int rodzaj, qint32 id_firmy) {
  const ZrodloRodzaju z = zrodlo(rodzaj, true);
  if (z.tabela.isEmpty()) return {};
  return wiersze(rodzaj,
                 QStringLiteral("SELECT ") + z.kolumny + QStringLiteral(" FROM ") + z.tabela +
                     QStringLiteral(" WHERE ") + z.platnik + QStringLiteral(" = ?"),
                 {id_firmy});
}
