#include "bank/Registration.h"

#include "auctions/Registration.h"
#include "bank/BankDocument.h"
#include "bank/CurrenciesWindow.h"
#include "bank/IncomingPaymentWindow.h"
#include "bank/TransferWindow.h"
#include "core/IncomingPaymentLink.h"
#include "core/ScreenRegistry.h"
#include "printing/AfterPrint.h"
#include "printing/BankTransferForm.h"
#include "printing/BankTransferOverprint.h"
#include "printing/PrintingClasses.h"

void zarejestruj_ekrany_bank() {
  ekrany::zarejestruj(QStringLiteral("new"), &frmWystawNC::otworz);
  ekrany::zarejestruj(QStringLiteral("waluty"), &frmWaluty::otworz);
  // The auction chosen in the auction list goes to the open transfer.
  ekrany::zarejestruj(kAukcjaDoPrzelewu, [] {
    if (frmWystawNC* ekran = frmWystawNC::otwarty()) ekran->przyjmij_aukcje();
  });

  zarejestruj_klase_wydruku(KlasaWydruku::clsWydruk, [](const Kopia& k, PrintSurface& printerk) {
    clsWydruk().DrukujZamow(k, printerk);
  });
  zarejestruj_klase_wydruku(KlasaWydruku::clsWydruk1, [](const Kopia& k, PrintSurface& printerk) {
    clsWydruk1().DrukujSameZnaki(k, printerk);
  });
  // A printed bank transfer is stored from the document buffer, as a working
  // copy or approved as the entry screen filled it. When that fails, the
  // screen gets back the recipient it cleared after printing, so the user
  // can store the transfer again.
  zarejestruj_zapis_po_wydruku(0, [] {
    try {
      clsDokument().zapisz_kartoteka();
    } catch (...) {
      if (frmWystawNC* ekran = frmWystawNC::otwarty()) ekran->Command10_Click();
      throw;
    }
  });
  ekrany::zarejestruj_wplyw(&frmWplywy::otworz);
  // The register and the cyclic documents window reopen a stored transfer
  // or template here; the date, currency and mode stay as the screen has
  // them.
  ekrany::zarejestruj_dokument(0, [](qint32 nr_id, bool cykl) -> QWidget* {
    clsDokument d;
    cykl ? d.edytuj_wybrany_cykl(nr_id) : d.edytuj_wybrany(nr_id);
    frmWystawNC::otworz();
    frmWystawNC* ekran = frmWystawNC::otwarty();
    if (ekran) ekran->wypelnij_z_kartoteki(d);
    return ekran;
  });
}
