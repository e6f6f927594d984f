#include "zus_tax/Registration.h"

#include "core/AppError.h"
#include "core/AppState.h"
#include "core/ErrorBox.h"
#include "core/ScreenRegistry.h"
#include "printing/AfterPrint.h"
#include "printing/PrintingClasses.h"
#include "zus_tax/TaxRecord.h"
#include "zus_tax/ZusRecord.h"
#include "zus_tax/clsNadrukSkarbowy.h"
#include "zus_tax/clsNadrukZus.h"
#include "zus_tax/clsWydrukSkarbowy.h"
#include "zus_tax/clsWydrukZus.h"
#include "zus_tax/frmWystawSkarbowy.h"
#include "zus_tax/frmWystawZus.h"

void zarejestruj_ekrany_zus_tax() {
  ekrany::zarejestruj(QStringLiteral("newzus"), [] { frmWystawZus::otworz(); });
  zarejestruj_pokaz_zus([] { frmWystawZus::otworz()->wypelnij_z_kartoteki(); });
  // The register and the cyclic documents window reopen stored ZUS
  // documents and templates on the ZUS screen.
  ekrany::zarejestruj_dokument(1, [](qint32 nr_id, bool cykl) -> QWidget* {
    clsZus zus;
    if (cykl) {
      zus.edytuj_wybrany_cykl(nr_id);
    } else {
      zus.edytuj_wybrany(nr_id);
    }
    return frmWystawZus::otwarty();
  });

  zarejestruj_klase_wydruku(KlasaWydruku::clsWydrukZus, [](const Kopia& k, PrintSurface& printerk) {
    clsWydrukZus().DrukujWydrukZus(k.rozX, k.rozY, k.ostatnia, printerk, k.PodgladCzyWydruk,
                                   k.kolorwypelnienia, k.KolorLini, k.skok, k.przebiegt);
  });
  zarejestruj_klase_wydruku(KlasaWydruku::clsNadrukZus, [](const Kopia& k, PrintSurface& printerk) {
    clsNadrukZus().DrukujWydrukZus(k.rozX, k.rozY, k.ostatnia, printerk, k.PodgladCzyWydruk,
                                   k.kolorwypelnienia, k.KolorLini, k.skok, k.przebiegt);
  });
  // A printed ZUS document is stored as printed, with its "Do Bufora" state.
  zarejestruj_zapis_po_wydruku(1, [] { clsZus().zapisz_kartoteka(); });

  ekrany::zarejestruj(QStringLiteral("newus"), [] { frmWystawSkarbowy::otworz(); });
  // A stored tax document or template shown for printing again or editing.
  ekrany::zarejestruj_dokument(2, [](qint32 nr_id, bool cykl) -> QWidget* {
    clsSkarbowy d;
    try {
      cykl ? d.edytuj_wybrany_cykl(nr_id) : d.edytuj_wybrany(nr_id);
    } catch (const AppError& e) {
      pokaz_blad(e.opis(), e.numer(), QStringLiteral("clsSkarbowy"),
                 cykl ? QStringLiteral("edytuj_wybrany_cykl") : QStringLiteral("edytuj_wybrany"));
      return nullptr;
    }
    frmWystawSkarbowy* ekran = frmWystawSkarbowy::otworz();
    ekran->wypelnij_z_kartoteki(d);
    return ekran;
  });
  zarejestruj_klase_wydruku(KlasaWydruku::clsWydrukSkarbowy, [](const Kopia& k, PrintSurface& printerk) {
    clsWydrukSkarbowy().DrukujSkarbowy(k.rozX, k.rozY, k.ostatnia, printerk, k.PodgladCzyWydruk,
                                       k.kolorwypelnienia, k.KolorLini, k.skok, k.przebiegt);
  });
  zarejestruj_klase_wydruku(KlasaWydruku::clsNadrukSkarbowy, [](const Kopia& k, PrintSurface& printerk) {
    clsNadrukSkarbowy().DrukujSkarbowy(k.rozX, k.rozY, k.ostatnia, printerk, k.PodgladCzyWydruk,
                                       k.kolorwypelnienia, k.KolorLini, k.skok, k.przebiegt);
  });
  // A printed tax document is stored as printed, with its "Do Bufora" state.
  zarejestruj_zapis_po_wydruku(2, [] { stan().dokument_skarbowy.zapisz_kartoteka(); });
}
