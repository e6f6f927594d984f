#include "bank_export/StoredDocumentOrders.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include "storage/Database.h"
#include "domain/Money.h"
#include "storage/SqlText.h"
#include "domain/TaxMicroAccount.h"
#include "domain/TaxPeriod.h"
#include "domain/ZusFundAccounts.h"

namespace {

QString tabela(DocumentKind rodzaj) {
  switch (rodzaj) {
    case DocumentKind::Transfer: return QStringLiteral("kartoteka");
    case DocumentKind::Zus: return QStringLiteral("kartotekazus");
    case DocumentKind::Tax: return QStringLiteral("kartotekaskarbowy");
    default: break;
  }
  return QString();
}

std::int64_t grosze(const QString& kwota) {
  const auto m = Money::parse(kwota);
  if (!m) return 0;
  const std::int64_t u = m->units();
  return (u + (u >= 0 ? 50 : -50)) / 100;
}

QChar pierwszy_znak(const QString& t) {
  const QString s = t.trimmed();
  return s.isEmpty() ? QChar() : s.at(0).toUpper();
}

class Wiersz {
 public:
  explicit Wiersz(QSqlQuery& q) : q_(q) {}
  QString operator[](const char* kolumna) const { return q_.value(QString::fromLatin1(kolumna)).toString(); }
  QDate data(const char* kolumna) const { return QDate::fromString((*this)[kolumna].left(10), Qt::ISODate); }

 private:
  QSqlQuery& q_;
};

QStringList bez_pustych(const QStringList& linie) {
  QStringList wynik;
  for (const QString& l : linie) {
    if (!l.trimmed().isEmpty()) wynik.append(l);
  }
  return wynik;
}

}  // namespace

PaymentOrder zlecenie_przelewu(const DocumentFieldReader& w) {
  PaymentOrder z;
  z.platnik = {w("my_nazwa"), bez_pustych({w("my_adres")}), w("my_lk") + w("my_bank") + w("my_konto")};
  z.odbiorca = {w("dost_nazwa"), bez_pustych({w("dost_adres")}),
                w("dost_lk") + w("dost_bank") + w("dost_konto")};
  z.kwotaGrosze = grosze(w("kwota"));
  z.tytul = bez_pustych({w("tytulem"), w("tytulemcd")});
  if (!w("mpp_vat").trimmed().isEmpty()) {
    z.rodzaj = OrderKind::SplitPayment;
    z.mpp = {grosze(w("mpp_vat")), w("mpp_nip"), w("mpp_faktura")};
  }
  return z;
}

PaymentOrder zlecenie_zus(const DocumentFieldReader& w) {
  PaymentOrder z;
  z.platnik = {w("nazwaplatnik"), bez_pustych({w("nazwacdplatnik")}),
               w("lkplatnik") + w("bankplatnik") + w("rachunekplatnik")};
  QString rachunek = w("rachkontozus");
  if (cyfry_rachunku(rachunek).size() == 24) rachunek = w("lkkontozus") + rachunek;
  z.odbiorca = {QStringLiteral("Zakład Ubezpieczeń Społecznych"), {}, rachunek};
  z.kwotaGrosze = grosze(w("kwota"));
  z.zus = {cyfry_rachunku(w("nipplatnik")),
           pierwszy_znak(w("iduzup")),
           w("numeriduzup"),
           pierwszy_znak(w("typwplaty")),
           w("deklaracja1").trimmed() + w("deklaracja2").trimmed() + w("nrdeklaracji").trimmed(),
           w("nrdecyzji")};
  if (rachunek_funduszu_zus(rachunek)) {
    z.rodzaj = OrderKind::ZusFunds;
  } else {
    z.rodzaj = OrderKind::ZusNrs;
    // The title typed on the screen, else one made of the declaration.
    const QString wlasny = w("tytul").trimmed();
    z.tytul = !wlasny.isEmpty() ? QStringList{wlasny}
                                : QStringList{QStringLiteral("Składki ZUS, NIP %1").arg(z.zus.nip),
                                              QStringLiteral("deklaracja %1, typ wpłaty %2")
                                                  .arg(z.zus.deklaracja, QString(z.zus.typWplaty))};
  }
  return z;
}

PaymentOrder zlecenie_podatku(const DocumentFieldReader& w) {
  PaymentOrder z;
  z.rodzaj = OrderKind::Tax;
  z.platnik = {w("nazwaplatnik"), bez_pustych({w("nazwacdplatnik")}),
               w("lkplatnik") + w("bankplatnik") + w("rachunekplatnik")};
  z.odbiorca = {w("nazwaus"), bez_pustych({w("nazwacdus")}), w("uslk") + w("usbank") + w("usrachunek")};
  z.kwotaGrosze = grosze(w("kwota"));
  // The micro-account is named as the banks name it when the office is not.
  if (z.odbiorca.nazwa.trimmed().isEmpty() && jest_mikrorachunkiem(z.odbiorca.rachunek)) {
    z.odbiorca.nazwa = kOdbiorcaMikrorachunku;
    z.odbiorca.adres = {kOdbiorcaMikrorachunkuCd};
  }
  const QString okres = okres_platnosci(w("rokokresu"), w("typokresu"), w("nrokresu"));
  z.podatek = {pierwszy_znak(w("typiduzup")), w("iduzup"), okres, w("symbolformularza").trimmed(),
               w("identyfikacjazobowiazania")};
  return z;
}

void ustaw_date_wykonania(PaymentOrder& z, const QDate& data) {
  z.dataWykonania = data;
  if (z.rodzaj == OrderKind::ZusFunds) z.odmowa = odmowa_funduszu_zus(z.odbiorca.rachunek, data);
}

std::optional<PaymentOrder> zlecenie_z_dokumentu(Database& db, const StoredDocument& dokument) {
  if (tabela(dokument.rodzaj).isEmpty()) return std::nullopt;
  QSqlQuery q =
      db.exec(QStringLiteral("SELECT * FROM %1 WHERE nr_id = ?").arg(tabela(dokument.rodzaj)), {dokument.nr});
  if (!q.next()) return std::nullopt;
  const Wiersz w(q);
  const DocumentFieldReader pole = [&w](const char* kolumna) { return w[kolumna]; };
  PaymentOrder z;
  switch (dokument.rodzaj) {
    case DocumentKind::Transfer:
      z = zlecenie_przelewu(pole);
      z.identyfikator = QStringLiteral("P-%1").arg(dokument.nr);
      break;
    case DocumentKind::Zus:
      z = zlecenie_zus(pole);
      z.identyfikator = QStringLiteral("ZUS-%1").arg(dokument.nr);
      break;
    case DocumentKind::Tax:
      z = zlecenie_podatku(pole);
      z.identyfikator = QStringLiteral("US-%1").arg(dokument.nr);
      break;
    default: return std::nullopt;
  }
  ustaw_date_wykonania(z, w.data("data"));
  return z;
}

QDate data_eksportu(Database& db, const StoredDocument& dokument) {
  QSqlQuery q = db.exec(QStringLiteral("SELECT eksport FROM %1 WHERE nr_id = ?").arg(tabela(dokument.rodzaj)),
                        {dokument.nr});
  return q.next() ? QDate::fromString(q.value(0).toString().left(10), Qt::ISODate) : QDate();
}

void oznacz_eksport(Database& db, const QList<StoredDocument>& dokumenty, const QDate& data) {
  Transaction tx(db);
  for (const StoredDocument& d : dokumenty) {
    db.exec(QStringLiteral("UPDATE %1 SET eksport = ? WHERE nr_id = ?").arg(tabela(d.rodzaj)),
            {data_sql(data), d.nr});
  }
  tx.commit();
}
