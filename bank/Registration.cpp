#include "bank/Registration.h"

#include "bank/BankDocument.h"
#include "auctions/Registration.h"
#include "bank/CurrenciesWindow.h"
#include "bank/TransferWindow.h"
#include "core/ScreenRegistry.h"
#include "printing/AfterPrint.h"

void zarejestruj_ekrany_bank() {
  ekrany::zarejestruj(QStringLiteral("new"), &frmWystawNC::otworz);
  ekrany::zarejestruj(QStringLiteral("waluty"), &frmWaluty::otworz);
  // The auction chosen in the auction list goes to the open transfer.
  ekrany::zarejestruj(kAukcjaDoPrzelewu, [] {
    if (frmWystawNC* ekran = frmWystawNC::otwarty()) ekran->przyjmij_aukcje();
  });
  // A printed bank transfer is stored from the document buffer, as a working
  // copy or approved as the entry screen filled it.
  zarejestruj_zapis_po_wydruku(0, [] { clsDokument().zapisz_kartoteka(); });
}
