#include "register/RegisterRows.h"

#include "bank_export/CashDeposit.h"
#include "register/AccountMark.h"
#include "register/ReportRows.h"
#include "register/TaxPaymentTitle.h"
#include "register/ZusFundNames.h"

namespace {

// The columns of a kind's list and its table, plain or cyclic; empty names
// for a kind that is none. The list reads date, amount, the two texts,
// nr_id, the VAT amount of a split payment, the three parts of the
// recipient account and the payer's account (the amount in words of a cash
// deposit).
struct ZrodloRodzaju {
  QString tabela;
  QString kolumny;
  QString platnik;
};

ZrodloRodzaju zrodlo(int rodzaj, bool cykl) {
  const QString c = cykl ? QStringLiteral("cykl") : QString();
  switch (rodzaj) {
    case 0:
      // Only stored transfers carry the split payment.
      return {QStringLiteral("kartoteka") + c,
              QStringLiteral("data, kwota, dost_nazwa, tytulem, nr_id, %1, dost_lk, dost_bank, dost_konto, "
                             "COALESCE(my_lk, '') || COALESCE(my_bank, '') || COALESCE(my_konto, '')")
                  .arg(cykl ? QStringLiteral("NULL") : QStringLiteral("mpp_vat")),
              QStringLiteral("id_my")};
    case 1:
      return {QStringLiteral("kartotekazus") + c,
              QStringLiteral(
                  "data, kwota, NULL, celkontozus, nr_id, tytul, lkkontozus, NULL, rachkontozus, "
                  "COALESCE(lkplatnik, '') || COALESCE(bankplatnik, '') || COALESCE(rachunekplatnik, '')"),
              QStringLiteral("id_platnik")};
    case 2:
      return {QStringLiteral("kartotekaskarbowy") + c,
              QStringLiteral(
                  "data, kwota, nazwaus, %1, nr_id, NULL, uslk, usbank, usrachunek, "
                  "COALESCE(lkplatnik, '') || COALESCE(bankplatnik, '') || COALESCE(rachunekplatnik, '')")
                  .arg(opis_podatku_sql()),
              QStringLiteral("id_platnik")};
    default: return {};
  }
}

PagedRows::Part czesc(const ZrodloRodzaju& z, QString warunek, QVariantList wartosci) {
  PagedRows::Part c;
  c.kolumny = z.kolumny;
  c.liczba_kolumn = 10;
  c.tabela = z.tabela;
  c.warunek = std::move(warunek);
  c.wartosci = std::move(wartosci);
  c.klucz = QStringList{QStringLiteral("nr_id")};
  c.pozycje_klucza = {4};
  return c;
}

}  // namespace

std::optional<PagedRows::Part> dokumenty_rejestru(int rodzaj, const DateRange& zakres, DocumentState bufor,
                                                  sqlengine::Engine silnik) {
  const ZrodloRodzaju z = zrodlo(rodzaj, false);
  if (z.tabela.isEmpty()) return std::nullopt;
  QVariantList wartosci = zakres.wartosci();
  wartosci << bufor_sql(bufor);
  // A few thousand documents are found on the index of state and date and
  // sorted; more are read in the order they were stored, the filter
  // checked on the way (kept off the filter's index), so a page of a long
  // group costs a page.
  PagedRows::Part c = czesc(z, zakres.warunek(QStringLiteral("data")) + QStringLiteral(" AND bufor = ?"),
                            std::move(wartosci));
  c.warunek_dlugi = zakres.warunek(sqlengine::withoutIndex(QStringLiteral("data"), silnik)) +
                    QStringLiteral(" AND ") + sqlengine::withoutIndex(QStringLiteral("bufor"), silnik) +
                    QStringLiteral(" = ?");
  return c;
}

std::optional<PagedRows::Part> szablony_firmy(int rodzaj, qint32 id_firmy) {
  const ZrodloRodzaju z = zrodlo(rodzaj, true);
  if (z.tabela.isEmpty()) return std::nullopt;
  return czesc(z, z.platnik + QStringLiteral(" = ?"), {id_firmy});
}

DocumentRow wiersz_dokumentu(int rodzaj, const QStringList& t) {
  DocumentRow d;
  if (t.size() < 5) return d;
  d.data = t[0];
  d.kwota = t[1];
  // A ZUS payment goes to ZUS whatever fund it names.
  d.kolumna3 = rodzaj == 1 ? kNazwaZus : t[2];
  d.kolumna4 = rodzaj == 1 ? nazwa_funduszu_zus(t[3]) : t[3];
  d.nr_id = t[4].toInt();
  if (t.size() >= 9) {
    // The sixth column: a transfer's VAT amount, a ZUS payment's own title
    // (a payment to the contribution account names no fund).
    if (rodzaj == 1 && d.kolumna4.isEmpty()) d.kolumna4 = t[5];
    d.mpp = rodzaj == 0 && !t[5].trimmed().isEmpty();
    d.bledny_rachunek = rachunek_bledny(t[6], t[7], t[8]);
  }
  if (t.size() >= 10) d.wplata = wplata_gotowkowa(t[9]);
  return d;
}
