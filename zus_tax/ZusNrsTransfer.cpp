#include "zus_tax/ZusNrsTransfer.h"

#include "bank/TransferFields.h"
#include "domain/DateText.h"
#include "printing/PrintJob.h"
#include "zus_tax/ZusPayment.h"

TransferFields przelew_na_nrs(const ZusPayment& d, PaymentMode tryb, const QString& data) {
  TransferFields p;
  p.dost_nazwa = kOdbiorcaZus;
  p.dost_lk = d.rachkontozus.left(2);
  p.dost_bank = d.rachkontozus.mid(2, 8);
  p.dost_konto = d.rachkontozus.mid(10);
  p.my_nazwa = d.nazwaplatnik;
  p.my_adres = d.nazwacdplatnik;
  p.my_lk = d.lkplatnik;
  p.my_bank = d.bankplatnik;
  p.my_konto = d.rachunekplatnik;
  p.tytulem = d.tytul;
  p.kwota = d.kwota;
  p.data = data;
  p.waluta = QStringLiteral("PLN");
  p.tryb_wplaty = tryb == PaymentMode::Deposit ? 1 : 0;
  return p;
}

void przygotuj_wydruk_na_nrs(const ZusPayment& d, PaymentMode tryb, bool drukuj_date, const QString& data,
                             bool w_kratkach, PrintJob& zadanie) {
  const TransferFields p = przelew_na_nrs(d, tryb, data);
  zadanie.zusAsTransfer = true;
  zadanie.transfer.text = wydruk_z_pol(p);
  zadanie.transfer.characters = znaki_z_pol(p);
  zadanie.transfer.mode = tryb;
  zadanie.transfer.printDate = drukuj_date;
  zadanie.transfer.date = drukuj_date ? data_z_tekstu(data) : QDate();
  zadanie.cells = w_kratkach ? 1 : 0;
}
