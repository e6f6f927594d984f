/*
 * Carries a ZUS contribution payment from the screen's ZusEntry into a ZusPayment, and from there
 * into the ZusPrint the form is drawn from. sprawdz_pola only gathers complaints and changes
 * nothing in the entry. przepisz_dane and przepisz_dane_cykl both start with the shared copy in
 * przepisz_wspolne and then set the account fields in their own way, one for a document and one
 * for a template. That is why konto_zus and platnosc_na_nrs look at more than one field to
 * interpret a stored account.
 */
#include "zus_tax/ZusEntry.h"

#include "domain/AppError.h"
#include "domain/TextUtils.h"
#include "zus_tax/PaymentRules.h"
#include "zus_tax/ZusPayment.h"
#include "zus_tax/ZusLists.h"

namespace {

// A position outside the list, such as -1 for nothing chosen, gives an empty code instead of
// reading past the end.
QString kod(const std::vector<ChoiceEntry>& lista, int pozycja) {
  if (pozycja < 0 || pozycja >= static_cast<int>(lista.size())) return {};
  return lista[pozycja].kod;
}

// The fields both copies take as the controls hold them.
void przepisz_wspolne(const ZusEntry& p, ZusPayment& d) {
  d.nazwaplatnik = p.nazwaplatnik;
  d.nazwacdplatnik = p.nazwacdplatnik;
  d.nipplatnik = wyluskaj_numeryczny_nip(p.nipplatnik);
  d.lkplatnik = p.lkplatnik;
  d.bankplatnik = p.bankplatnik;
  d.rachunekplatnik = p.rachunekplatnik;
  d.numeriduzup = p.numeriduzup;
  d.deklaracja1 = p.deklaracja1;
  d.deklaracja2 = p.deklaracja2;
  d.nrdeklaracji = p.nrdeklaracji;
  d.symbol = p.symbol;
  d.kwota = p.kwota;
  d.id_platnik = p.id_platnik;
  d.data = data_z_tekstu(p.data);
  // By now the fields above are overwritten, while the two codes below, the account and the title
  // still hold their old values. A buffer whose copy threw must therefore not be used.
  if (!d.data.isValid()) throw AppError(13, QStringLiteral("Niezgodność typów"));
  d.iduzup = kod(identyfikatory_zus(), p.identyfikator);
  d.typwplaty = kod(typy_wplaty_zus(), p.typ_wplaty);
}

}  // namespace

FieldCheck sprawdz_pola(const ZusEntry& p, PaymentMode tryb_wplaty_zus) {
  FieldCheck w;
  // blad is only ever raised, so a mild complaint added later cannot cancel a blocking one. A
  // missing amount adds its line without blocking.
  const auto dodaj = [&w](const char* tekst, bool blad) {
    utylity().AddToMsg(w.komunikat, QString::fromUtf8(tekst));
    if (blad) w.blad = true;
  };
  if (p.nazwaplatnik.isEmpty()) dodaj("Brak nazwy płatnika", true);
  if (p.nazwacdplatnik.isEmpty()) dodaj("Brak nazwy cd płatnika ", false);
  if (p.bankplatnik.isEmpty() && !p.wplata) dodaj("Brak numeru banku płatnika", true);
  if (p.rachunekplatnik.isEmpty() && tryb_wplaty_zus == PaymentMode::Transfer)
    dodaj("Brak numeru banku płatnika", true);
  if (p.nipplatnik.isEmpty()) dodaj("Brak numeru NIP", true);
  if (p.kwota.isEmpty()) dodaj("Brak Kwoty", false);
  return w;
}

void przepisz_dane(const ZusEntry& p, ZusPayment& d) {
  przepisz_wspolne(p, d);
  d.nrdecyzji = p.nrdecyzji.trimmed();
  // The whole account of the chosen fund or the NRS; nothing of a template
  // shown before stays with the document.
  d.rachkontozus = p.na_nrs ? wyluskaj_numeryczny_nip(p.nrs) : kod(fundusze_zus(), p.fundusz);
  d.celkontozus = d.rachkontozus;
  d.tytul = p.na_nrs ? p.tytul.trimmed() : QString();
  d.lkkontozus.clear();
  d.bufor = p.do_bufora ? DocumentState::WorkingCopy : DocumentState::Approved;
}

void przepisz_dane_cykl(const ZusEntry& p, ZusPayment& d) {
  przepisz_wspolne(p, d);
  if (p.na_nrs) {
    d.lkkontozus.clear();
    d.rachkontozus = wyluskaj_numeryczny_nip(p.nrs);
    d.celkontozus = d.rachkontozus;
    d.tytul = p.tytul.trimmed();
    return;
  }
  // The split form is kept here, with the fund only in celkontozus; konto_zus joins the two parts
  // again.
  d.lkkontozus = p.lkzus;
  d.rachkontozus = p.kontozus;
  d.celkontozus = kod(fundusze_zus(), p.fundusz);
  d.tytul.clear();
}

QString konto_zus(const ZusPayment& d) {
  // A check number of 2 digits and a remainder of 24 join to 26, while an account already whole
  // ignores lkkontozus.
  if (d.rachkontozus.size() == 26) return d.rachkontozus;
  return d.lkkontozus + d.rachkontozus;
}

ZusPrint makeZusPrint(const ZusPayment& d, PaymentMode mode, bool cells, bool printDate, const QString& date) {
  ZusPrint p;
  p.account = konto_zus(d);
  p.amount = d.kwota;
  p.payerCheckDigits = d.lkplatnik;
  p.payerBank = d.bankplatnik;
  p.payerAccount = d.rachunekplatnik;
  p.payerName = d.nazwaplatnik;
  p.payerNameContinued = d.nazwacdplatnik;
  p.payerNip = d.nipplatnik;
  p.secondIdType = d.iduzup;
  p.secondId = d.numeriduzup;
  p.paymentType = d.typwplaty;
  p.declarationNumber = d.nrdeklaracji;
  p.declarationYear = d.deklaracja1;
  p.declarationMonth = d.deklaracja2;
  p.decisionNumber = d.nrdecyzji;
  p.formCode = d.symbol;
  p.mode = mode;
  p.cells = cells;
  p.printDate = printDate;
  p.date = date;
  return p;
}

bool platnosc_na_nrs(const ZusPayment& d) {
  // A template for a fund fails the comparison of the two fields, and a document for a fund fails
  // the list lookup.
  return d.rachkontozus.size() == 26 && d.celkontozus == d.rachkontozus &&
         pozycja_kodu(fundusze_zus(), d.rachkontozus) < 0;
}

QString domyslny_tytul_nrs(const QString& rok, const QString& miesiac, const QDate& data) {
  bool okRok = false, okMiesiac = false;
  const int r = rok.trimmed().toInt(&okRok);
  const int m = miesiac.trimmed().toInt(&okMiesiac);
  QDate okres;
  if (okRok && okMiesiac && r >= 1999 && m >= 1 && m <= 12) {
    // Year 2024 and month 3 give "Składki ZUS 03/2024". A year typed as 24 is below 1999 and falls
    // through to the payment date.
    okres = QDate(r, m, 1);
  } else if (data.isValid()) {
    // A payment on 15 January 2024 gives "Składki ZUS 12/2023", as addMonths also steps the year
    // back.
    okres = data.addMonths(-1);
  } else {
    return QStringLiteral("Składki ZUS");
  }
  return QStringLiteral("Składki ZUS %1/%2").arg(okres.month(), 2, 10, QLatin1Char('0')).arg(okres.year());
}
