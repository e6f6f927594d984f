#include "collective/Registration.h"

#include "collective/CollectiveOrderPrint.h"
#include "collective/CollectiveOrderWindow.h"
#include "collective/StatementPrint.h"
#include "collective/frmZbiorowkaCykl.h"
#include "core/ScreenRegistry.h"
#include "printing/PrintingClasses.h"

void zarejestruj_ekrany_zbiorcze() {
  ekrany::zarejestruj(QStringLiteral("newzbior"), &frmZbiorowka::otworz);
  ekrany::zarejestruj(QStringLiteral("cykl"), &frmZbiorowkaCykl::otworz);
  zarejestruj_klase_wydruku(KlasaWydruku::clsWydrukZbiorowka, &clsWydrukZbiorowka::DrukujZbiorowka);
  zarejestruj_klase_wydruku(KlasaWydruku::clsWydrukZbiorowkaWplywy,
                            &clsWydrukZbiorowkaWplywy::DrukujZbiorowka);
}
