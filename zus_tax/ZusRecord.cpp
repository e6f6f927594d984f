#include "zus_tax/ZusRecord.h"

#include <QSqlQuery>
#include <QVariant>
#include <optional>

#include "domain/AppError.h"
#include "storage/AppState.h"
#include "widgets/ErrorBox.h"
#include "storage/SqlText.h"
#include "zus_tax/ZusTaxState.h"

namespace {

const QString kKlasa = QStringLiteral("clsZus");

std::function<void()>& pokaz_zus() {
  static std::function<void()> f;
  return f;
}

// The stored columns in the order they are written, with their fields.
struct TextField {
  const char* kolumna;
  QString ZusPayment::*pole;
};
const TextField kPolaTekstowe[] = {
    {"lkkontozus", &ZusPayment::lkkontozus},
    {"rachkontozus", &ZusPayment::rachkontozus},
    {"celkontozus", &ZusPayment::celkontozus},
    {"nazwaplatnik", &ZusPayment::nazwaplatnik},
    {"nazwacdplatnik", &ZusPayment::nazwacdplatnik},
    {"nipplatnik", &ZusPayment::nipplatnik},
    {"lkplatnik", &ZusPayment::lkplatnik},
    {"bankplatnik", &ZusPayment::bankplatnik},
    {"rachunekplatnik", &ZusPayment::rachunekplatnik},
    {"iduzup", &ZusPayment::iduzup},
    {"numeriduzup", &ZusPayment::numeriduzup},
    {"deklaracja1", &ZusPayment::deklaracja1},
    {"deklaracja2", &ZusPayment::deklaracja2},
    {"nrdeklaracji", &ZusPayment::nrdeklaracji},
    {"typwplaty", &ZusPayment::typwplaty},
    {"symbol", &ZusPayment::symbol},
    {"kwota", &ZusPayment::kwota},
    {"tytul", &ZusPayment::tytul},
};

// The payer's id as the long column takes it; an empty one stays NULL.
QVariant id_platnika(const QString& tekst) {
  if (tekst.isEmpty()) return {};
  bool ok = false;
  const qint32 id = tekst.trimmed().toInt(&ok);
  if (!ok) throw AppError(13, QStringLiteral("Niezgodność typów"));
  return id;
}

}  // namespace

void zarejestruj_pokaz_zus(std::function<void()> pokaz) { pokaz_zus() = std::move(pokaz); }

void ZusRecord::edytuj_wybrany(qint32 nr_id) {
  wczytaj(QStringLiteral("kartotekazus"), nr_id, QStringLiteral("edytuj_wybrany"), false);
}

void ZusRecord::edytuj_wybrany_cykl(qint32 nr_id) {
  wczytaj(QStringLiteral("kartotekazuscykl"), nr_id, QStringLiteral("edytuj_wybrany_cykl"), true);
}

void ZusRecord::wczytaj(const QString& tabela, qint32 nr_id, const QString& funkcja, bool szablon) {
  QSqlQuery q;
  try {
    q = stan().baza_danych.exec(
        QStringLiteral("SELECT * FROM ") + tabela + QStringLiteral(" WHERE nr_id = ?"), {nr_id});
  } catch (const AppError& e) {
    pokaz_blad(e.opis(), e.numer(), kKlasa, funkcja);
    return;
  }
  edytuj_do_zmiennej(q, nr_id, szablon);
}

void ZusRecord::edytuj_do_zmiennej(QSqlQuery& q, qint32 nr_id, bool szablon) {
  try {
    if (!q.next()) throw brak_rekordu(nr_id);
    ZusPayment d;
    for (const TextField& p : kPolaTekstowe) {
      const QString v = q.value(QLatin1String(p.kolumna)).toString();
      if (!v.isEmpty()) d.*p.pole = v;
    }
    const QString data = q.value(QStringLiteral("data")).toString();
    // A document made from a template is dated today.
    if (szablon) {
      d.data = QDate::currentDate();
    } else if (!data.isEmpty()) {
      d.data = QDate::fromString(data.left(10), Qt::ISODate);
    }
    const QString nrdecyzji = q.value(QStringLiteral("nrdecyzji")).toString();
    if (!nrdecyzji.isEmpty()) d.nrdecyzji = nrdecyzji;
    const QVariant id = q.value(QStringLiteral("id_platnik"));
    if (!id.isNull() && !id.toString().isEmpty()) d.id_platnik = QString::number(id.toLongLong());
    stan_zus_us().biezacy_zus = d;
  } catch (const AppError& e) {
    pokaz_blad(e.opis(), e.numer(), kKlasa, QStringLiteral("edytuj_do_zmiennej"));
    return;
  }
  if (pokaz_zus()) pokaz_zus()();
}

bool ZusRecord::zapisz_kartoteka() { return zapisz_kartoteka(stan_zus_us().biezacy_zus); }

bool ZusRecord::zapisz_kartoteka(const ZusPayment& d) {
  return zapisz_nowy_rekord(QStringLiteral("kartotekazus"), d, QStringLiteral("Zapisz kartoteka"));
}

bool ZusRecord::zapisz_kartoteka_cykl() {
  return zapisz_nowy_rekord(QStringLiteral("kartotekazuscykl"), stan_zus_us().biezacy_zus,
                            QStringLiteral("zapisz_kartoteka_cykl"));
}

bool ZusRecord::zapisz_nowy_rekord(const QString& tabela, const ZusPayment& d, const QString& funkcja) {
  // The values first: a field the row cannot take stops the save before
  // anything is written.
  QStringList kolumny;
  QVariantList wartosci;
  try {
    for (const TextField& p : kPolaTekstowe) {
      kolumny << QLatin1String(p.kolumna);
      wartosci << tekst_lub_null(d.*p.pole);
    }
    kolumny << QStringLiteral("data") << QStringLiteral("bufor") << QStringLiteral("id_platnik")
            << QStringLiteral("nrdecyzji");
    wartosci << (d.data.isValid() ? QVariant(data_sql(d.data)) : QVariant()) << bufor_sql(d.bufor)
             << id_platnika(d.id_platnik) << tekst_lub_null(d.nrdecyzji);
  } catch (const AppError& e) {
    pokaz_blad(e.opis(), e.numer(), kKlasa, QStringLiteral("zapisz_nowy_rekord"));
    return false;
  }
  try {
    Database& db = stan().baza_danych;
    Transaction tx(db);
    db.exec(QStringLiteral("INSERT INTO ") + tabela + QStringLiteral(" (") +
                kolumny.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
                QStringList(kolumny.size(), QStringLiteral("?")).join(QStringLiteral(", ")) +
                QLatin1Char(')'),
            wartosci);
    tx.commit();
  } catch (const AppError& e) {
    pokaz_blad(e.opis(), e.numer(), kKlasa, funkcja);
    return false;
  }
  return true;
}
