/*
 * Moves the contents of the tax screen into the two forms the program works with, the print buffer
 * and the record to store, and builds the drawing data for the tax form. The record is filled from
 * the buffer and not from the screen, so a correction made in the buffer first reaches both.
 */
#include "zus_tax/TaxEntry.h"

#include "domain/DocumentState.h"
#include "domain/TaxMicroAccount.h"
#include "zus_tax/PaymentRules.h"
#include "zus_tax/TaxRecord.h"

namespace {

// The id of a contractor chosen from the list; no value for anything typed.
bool numer_id(const QString& tekst, qint32* id) {
  bool ok = false;
  // An empty text, letters or a number beyond the int range all fail; " 12 " gives 12.
  const qint32 v = tekst.trimmed().toInt(&ok);
  *id = ok ? v : 0;
  return ok;
}

}  // namespace

QString przepisz_skarbowy(const TaxEntry& p, TaxPayment& b, TaxRecord& d) {
  b = p.dane;
  // This must precede the copying below, or the record would keep the dashes the buffer has lost.
  b.iduzup = wyluskaj_numeryczny_nip(b.iduzup);

  d.nazwaus = b.nazwaus;
  d.nazwacdus = b.nazwacdus;
  d.uslk = b.uslk;
  d.usbank = b.usbank;
  d.usrachunek = b.usrachunek;
  d.Kwota = b.kwota;
  d.lkplatnik = b.lkplatnik;
  d.bankplatnik = b.bankplatnik;
  d.rachunekplatnik = b.rachunekplatnik;
  d.nazwaplatnik = b.nazwaplatnik;
  d.nazwacdplatnik = b.nazwacdplatnik;
  d.iduzup = b.iduzup;
  d.typiduzup = b.typiduzup;
  d.rokokresu = b.rokokresu;
  d.typokresu = b.typokresu;
  d.nrokresu = b.nrokresu;
  d.symbolformularza = b.symbolformularza;
  d.identyfikacjazobowiazania = b.identyfikacjazobowiazania;
  d.symbol = b.symbol;
  // Both ids are converted in statements of their own, because joining them with && would skip the
  // office id whenever the payer's is missing.
  const bool platnik = numer_id(p.id_platnik, &d.id_platnik);
  // A payment to the micro-account needs no office from the list.
  const bool urzad = numer_id(p.id_us, &d.id_us) || jest_mikrorachunkiem(b.uslk + b.usbank + b.usrachunek);
  d.bufor = bufor_sql(p.do_bufora ? DocumentState::WorkingCopy : DocumentState::Approved);
  // The hint does not undo anything: the buffer and the record are completely filled by now in
  // either case.
  if (platnik && urzad) return {};
  return QStringLiteral("Przy wypełnianiu pól staraj się korzystać z kartoteki (13)");
}

TaxPrint makeTaxPrint(const TaxPayment& d, PaymentMode mode, bool cells, bool printDate, const QString& date) {
  TaxPrint p;
  p.officeName = d.nazwaus;
  p.officeNameContinued = d.nazwacdus;
  p.officeCheckDigits = d.uslk;
  p.officeBank = d.usbank;
  p.officeAccount = d.usrachunek;
  p.amount = d.kwota;
  p.payerCheckDigits = d.lkplatnik;
  p.payerBank = d.bankplatnik;
  p.payerAccount = d.rachunekplatnik;
  p.payerName = d.nazwaplatnik;
  p.payerNameContinued = d.nazwacdplatnik;
  p.payerId = d.iduzup;
  p.payerIdType = d.typiduzup;
  p.periodYear = d.rokokresu;
  p.periodType = d.typokresu;
  p.periodNumber = d.nrokresu;
  p.formSymbol = d.symbolformularza;
  p.obligationId = d.identyfikacjazobowiazania;
  p.formCode = d.symbol;
  p.mode = mode;
  p.cells = cells;
  p.printDate = printDate;
  p.date = date;
  return p;
}
