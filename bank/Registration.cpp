#include "bank/Registration.h"

#include "bank/BankDocument.h"
#include "bank/CurrenciesWindow.h"
#include "bank/IncomingPaymentWindow.h"
#include "core/IncomingPaymentLink.h"
#include "core/ScreenRegistry.h"
#include "printing/AfterPrint.h"

void zarejestruj_ekrany_bank() {
  ekrany::zarejestruj(QStringLiteral("waluty"), &frmWaluty::otworz);
  // A printed bank transfer is stored from the document buffer, as a working
  // copy or approved as the entry screen filled it.
  zarejestruj_zapis_po_wydruku(0, [] { clsDokument().zapisz_kartoteka(); });
  ekrany::zarejestruj_wplyw(&frmWplywy::otworz);
}
