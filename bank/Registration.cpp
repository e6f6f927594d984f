/*
 * Connects the bank screens and printouts to the shared registries, so other code can reach them
 * by name or number without including their headers. Nothing is opened or printed here: the
 * functions handed over run when the registry calls them. The printing of a stored document builds
 * on the reopening registered just before it, under the same number 0.
 */
#include "bank/Registration.h"

#include "auctions/Registration.h"
#include "bank/BankDocument.h"
#include "bank/CurrenciesWindow.h"
#include "bank/IncomingPaymentWindow.h"
#include "bank/TransferWindow.h"
#include "widgets/IncomingPaymentLink.h"
#include "widgets/ScreenRegistry.h"
#include "printing/PrintJob.h"
#include "printing/BankTransferForm.h"
#include "printing/BankTransferOverprint.h"
#include "printing/PrintingClasses.h"

void zarejestruj_ekrany_bank() {
  ekrany::zarejestruj(QStringLiteral("new"), &TransferWindow::otworz);
  ekrany::zarejestruj(QStringLiteral("waluty"), &CurrenciesWindow::otworz);
  // The auction chosen in the auction list goes to the open transfer.
  ekrany::zarejestruj(kAukcjaDoPrzelewu, [] {
    // Does nothing when no transfer screen is open; this entry never opens one.
    if (TransferWindow* ekran = TransferWindow::otwarty()) ekran->przyjmij_aukcje();
  });

  zarejestruj_klase_wydruku(PrintingClass::BankTransferForm,
                            [](const PrintJob& zadanie, const PrintCopy& k, PrintSurface& printerk) {
                              BankTransferForm().DrukujZamow(zadanie, k, printerk);
                            });
  zarejestruj_klase_wydruku(PrintingClass::BankTransferOverprint,
                            [](const PrintJob& zadanie, const PrintCopy& k, PrintSurface& printerk) {
                              BankTransferOverprint().DrukujSameZnaki(zadanie, k, printerk);
                            });
  ekrany::zarejestruj_wplyw(&IncomingPaymentWindow::otworz);
  // The register and the cyclic documents window reopen a stored transfer
  // or template here; the date, currency and mode stay as the screen has
  // them.
  ekrany::zarejestruj_dokument(0, [](qint32 nr_id, bool cykl) -> QWidget* {
    BankDocument d;
    // The flag decides whether nr_id means a cyclic template or a stored document.
    cykl ? d.edytuj_wybrany_cykl(nr_id) : d.edytuj_wybrany(nr_id);
    TransferWindow::otworz();
    TransferWindow* ekran = TransferWindow::otwarty();
    if (ekran) ekran->wypelnij_z_kartoteki(d);
    // Null when no transfer screen is open after the call.
    return ekran;
  });
  ekrany::zarejestruj_wydruk_dokumentu(0, [](qint32 nr_id, PrintJob& zadanie) {
    // Loads a stored document, never a template, as the last argument is false. A null or
    // different window fails the cast, and the result is then false with zadanie untouched by this
    // function.
    auto* ekran = qobject_cast<TransferWindow*>(ekrany::otworz_dokument(0, nr_id, false));
    return ekran && ekran->przygotuj_wydruk_zatwierdzonego(zadanie);
  });
}
