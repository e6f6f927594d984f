#include "collective/Registration.h"

#include "collective/CollectiveOrderPrint.h"
#include "collective/CollectiveOrderWindow.h"
#include "collective/StatementPrint.h"
#include "collective/CyclicDocumentsWindow.h"
#include "widgets/ScreenRegistry.h"
#include "printing/PrintJob.h"
#include "printing/PrintingClasses.h"

void zarejestruj_ekrany_zbiorcze() {
  ekrany::zarejestruj(QStringLiteral("newzbior"), &CollectiveOrderWindow::otworz);
  ekrany::zarejestruj(QStringLiteral("cykl"), &CyclicDocumentsWindow::otworz);
  zarejestruj_klase_wydruku(PrintingClass::CollectiveOrderPrint,
                            [](const PrintJob&, const PrintCopy& k, PrintSurface& printerk) {
                              CollectiveOrderPrint::DrukujZbiorowka(k, printerk);
                            });
  zarejestruj_strony_wydruku(PrintingClass::CollectiveOrderPrint, &CollectiveOrderPrint::liczba_stron);
  zarejestruj_klase_wydruku(PrintingClass::StatementPrint, &StatementPrint::DrukujZbiorowka);
}
