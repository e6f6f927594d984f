#include "register/Registration.h"

#include "core/ScreenRegistry.h"
#include "printing/AfterPrint.h"
#include "printing/PrintingClasses.h"
#include "register/AccountStatementWindow.h"
#include "register/ReportPrint.h"
#include "register/ReportsWindow.h"
#include "register/clsObslugaTree.h"
#include "register/frmAktualne.h"

void zarejestruj_ekrany_rejestr() {
  ekrany::zarejestruj(QStringLiteral("drzewo"), &frmAktualne::otworz);
  ekrany::zarejestruj(QStringLiteral("WnMa"), &frmWnMa::otworz);
  ekrany::zarejestruj(QStringLiteral("rap"), &frmRaportyLst::otworz);
  zarejestruj_klase_wydruku(KlasaWydruku::clsRaporty, &clsRaporty::DrukujZbiorowka);
  // The mark names its own document and kind; the kind the register shows
  // has no say.
  zarejestruj_usun_z_bufora([](int nr_id, int) { clsObslugaTree::usun_z_bufora(nr_id); });
}
