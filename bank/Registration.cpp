#include "bank/Registration.h"

#include "auctions/Registration.h"
#include "bank/BankDocument.h"
#include "bank/BankState.h"
#include "bank/CurrenciesWindow.h"
#include "bank/IncomingPaymentWindow.h"
#include "bank/TransferWindow.h"
#include "contractors/ContractorChoice.h"
#include "widgets/IncomingPaymentLink.h"
#include "widgets/ScreenRegistry.h"
#include "printing/AfterPrint.h"
#include "printing/BankTransferForm.h"
#include "printing/BankTransferOverprint.h"
#include "printing/PrintingClasses.h"

void zarejestruj_ekrany_bank() {
  przy_wyborze_kontrahenta(&wybor_do_dokumentu);
  ekrany::zarejestruj(QStringLiteral("new"), &TransferWindow::otworz);
  ekrany::zarejestruj(QStringLiteral("waluty"), &CurrenciesWindow::otworz);
  // The auction chosen in the auction list goes to the open transfer.
  ekrany::zarejestruj(kAukcjaDoPrzelewu, [] {
    if (TransferWindow* ekran = TransferWindow::otwarty()) ekran->przyjmij_aukcje();
  });

  zarejestruj_klase_wydruku(KlasaWydruku::BankTransferForm, [](const Kopia& k, PrintSurface& printerk) {
    BankTransferForm().DrukujZamow(k, printerk);
  });
  zarejestruj_klase_wydruku(KlasaWydruku::BankTransferOverprint, [](const Kopia& k, PrintSurface& printerk) {
    BankTransferOverprint().DrukujSameZnaki(k, printerk);
  });
  // A printed bank transfer is stored from the document buffer, as a working
  // copy or approved as the entry screen filled it. When that fails, the
  // screen gets back the recipient it cleared after printing, so the user
  // can store the transfer again.
  zarejestruj_zapis_po_wydruku(RodzajDokumentu::Przelew, [] {
    try {
      BankDocument().zapisz_kartoteka();
    } catch (...) {
      if (TransferWindow* ekran = TransferWindow::otwarty()) ekran->Command10_Click();
      throw;
    }
  });
  ekrany::zarejestruj_wplyw(&IncomingPaymentWindow::otworz);
  // The register and the cyclic documents window reopen a stored transfer
  // or template here; the date, currency and mode stay as the screen has
  // them.
  ekrany::zarejestruj_dokument(0, [](qint32 nr_id, bool cykl) -> QWidget* {
    BankDocument d;
    cykl ? d.edytuj_wybrany_cykl(nr_id) : d.edytuj_wybrany(nr_id);
    TransferWindow::otworz();
    TransferWindow* ekran = TransferWindow::otwarty();
    if (ekran) ekran->wypelnij_z_kartoteki(d);
    return ekran;
  });
  ekrany::zarejestruj_wydruk_dokumentu(0, [](qint32 nr_id) {
    auto* ekran = qobject_cast<TransferWindow*>(ekrany::otworz_dokument(0, nr_id, false));
    return ekran && ekran->przygotuj_wydruk_zatwierdzonego();
  });
}
