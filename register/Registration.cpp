#include "register/Registration.h"

#include "widgets/ScreenRegistry.h"
#include "printing/AfterPrint.h"
#include "printing/PrintingClasses.h"
#include "register/AccountStatementWindow.h"
#include "register/DocumentListControl.h"
#include "register/RegisterListPrint.h"
#include "register/RegisterWindow.h"
#include "register/ReportPrint.h"
#include "register/ReportsWindow.h"

void zarejestruj_ekrany_rejestr() {
  ekrany::zarejestruj(QStringLiteral("drzewo"), &RegisterWindow::otworz);
  ekrany::zarejestruj(QStringLiteral("WnMa"), &AccountStatementWindow::otworz);
  ekrany::zarejestruj(QStringLiteral("rap"), &ReportsWindow::otworz);
  zarejestruj_klase_wydruku(KlasaWydruku::ReportPrint, &ReportPrint::DrukujZbiorowka);
  zarejestruj_klase_wydruku(KlasaWydruku::RegisterListPrint, &RegisterListPrint::DrukujListe);
  // The mark names its own document and kind; the kind the register shows
  // has no say.
  zarejestruj_usun_z_bufora([](int nr_id, int rodzaj) { DocumentListControl::usun_z_bufora(nr_id, rodzaj); });
}
