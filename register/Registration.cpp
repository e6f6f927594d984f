#include "register/Registration.h"

#include "widgets/ScreenRegistry.h"
#include "printing/AfterPrint.h"
#include "printing/PrintJob.h"
#include "printing/PrintingClasses.h"
#include "register/AccountStatementWindow.h"
#include "register/AfterPrintMark.h"
#include "register/DocumentListControl.h"
#include "register/RegisterListPrint.h"
#include "register/RegisterWindow.h"
#include "register/ReportPrint.h"
#include "register/ReportsWindow.h"

void zarejestruj_ekrany_rejestr() {
  ekrany::zarejestruj(QStringLiteral("drzewo"), &RegisterWindow::otworz);
  ekrany::zarejestruj(QStringLiteral("WnMa"), &AccountStatementWindow::otworz);
  ekrany::zarejestruj(QStringLiteral("rap"), &ReportsWindow::otworz);
  zarejestruj_klase_wydruku(PrintingClass::ReportPrint, &ReportPrint::DrukujZbiorowka);
  zarejestruj_klase_wydruku(PrintingClass::RegisterListPrint,
                            [](const PrintJob&, const PrintCopy& k, PrintSurface& printerk) {
                              RegisterListPrint::DrukujListe(k, printerk);
                            });
  // After a real print the working copy the mark names gives way to the
  // printed document, and the mark is dropped. The mark names its own
  // document and kind; the kind the register shows has no say.
  zarejestruj_po_wydruku_dokumentu([](int rodzaj) {
    if (const std::optional<qint32> nr_id = usun_po_wydruku_nr()) {
      // The open register then shows the printed document in its place.
      if (DocumentListControl::usun_z_bufora(*nr_id, rodzaj))
        if (RegisterWindow* rejestr = RegisterWindow::otwarty()) rejestr->odswiez_lvw();
      porzuc_usun_po_wydruku();
    }
  });
}
