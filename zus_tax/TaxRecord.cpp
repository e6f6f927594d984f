#include "zus_tax/TaxRecord.h"

#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include "domain/AppError.h"
#include "storage/AppState.h"
#include "storage/SqlText.h"

namespace {

struct TextField {
  const char* kolumna;
  QString TaxRecord::*pole;
};
// The text columns in the order they are written.
const TextField kPolaTekstowe[] = {
    {"nazwaus", &TaxRecord::nazwaus},
    {"nazwacdus", &TaxRecord::nazwacdus},
    {"uslk", &TaxRecord::uslk},
    {"usbank", &TaxRecord::usbank},
    {"usrachunek", &TaxRecord::usrachunek},
    {"kwota", &TaxRecord::Kwota},
    {"lkplatnik", &TaxRecord::lkplatnik},
    {"bankplatnik", &TaxRecord::bankplatnik},
    {"rachunekplatnik", &TaxRecord::rachunekplatnik},
    {"nazwaplatnik", &TaxRecord::nazwaplatnik},
    {"nazwacdplatnik", &TaxRecord::nazwacdplatnik},
    {"iduzup", &TaxRecord::iduzup},
    {"typiduzup", &TaxRecord::typiduzup},
    {"rokokresu", &TaxRecord::rokokresu},
    {"typokresu", &TaxRecord::typokresu},
    {"nrokresu", &TaxRecord::nrokresu},
    {"symbolformularza", &TaxRecord::symbolformularza},
    {"identyfikacjazobowiazania", &TaxRecord::identyfikacjazobowiazania},
    {"symbol", &TaxRecord::symbol},
};

struct PoleLiczbowe {
  const char* kolumna;
  qint32 TaxRecord::*pole;
};
const PoleLiczbowe kPolaLiczbowe[] = {
    {"id_platnik", &TaxRecord::id_platnik},
    {"id_us", &TaxRecord::id_us},
    {"bufor", &TaxRecord::bufor},
};

}  // namespace

void TaxRecord::edytuj_wybrany(qint32 nr_id) { wczytaj(QStringLiteral("kartotekaskarbowy"), nr_id); }

void TaxRecord::edytuj_wybrany_cykl(qint32 nr_id) {
  wczytaj(QStringLiteral("kartotekaskarbowycykl"), nr_id);
}

void TaxRecord::wczytaj(const QString& tabela, qint32 nr_id) {
  QSqlQuery q = stan().baza_danych.exec(
      QStringLiteral("SELECT * FROM ") + tabela + QStringLiteral(" WHERE nr_id = ?"), {nr_id});
  if (!q.next()) throw brak_rekordu(nr_id);
  for (const TextField& p : kPolaTekstowe) {
    const QString v = q.value(QLatin1String(p.kolumna)).toString();
    if (!v.isEmpty()) this->*p.pole = v;
  }
  for (const PoleLiczbowe& p : kPolaLiczbowe) {
    const QVariant v = q.value(QLatin1String(p.kolumna));
    if (!v.isNull() && !v.toString().isEmpty()) this->*p.pole = v.toInt();
  }
}

void TaxRecord::zapisz_kartoteka() const { zapisz(QStringLiteral("kartotekaskarbowy")); }

void TaxRecord::zapisz_kartoteka_cykl() const { zapisz(QStringLiteral("kartotekaskarbowycykl")); }

void TaxRecord::zapisz(const QString& tabela) const {
  QStringList kolumny{QStringLiteral("data")};
  QVariantList wartosci{data_sql(QDate::currentDate())};
  for (const TextField& p : kPolaTekstowe) {
    kolumny << QLatin1String(p.kolumna);
    wartosci << tekst_lub_null(this->*p.pole);
  }
  for (const PoleLiczbowe& p : kPolaLiczbowe) {
    kolumny << QLatin1String(p.kolumna);
    wartosci << this->*p.pole;
  }
  Database& db = stan().baza_danych;
  Transaction tx(db);
  db.exec(QStringLiteral("INSERT INTO ") + tabela + QStringLiteral(" (") +
              kolumny.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
              QStringList(kolumny.size(), QStringLiteral("?")).join(QStringLiteral(", ")) + QLatin1Char(')'),
          wartosci);
  tx.commit();
}
