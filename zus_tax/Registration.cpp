/*
 * Connects the ZUS and tax screens to the rest of the program by handing callbacks to the screen
 * registry and to the print dispatcher. Document kind 1 stands for ZUS and kind 2 for tax; for
 * both, one callback reopens a stored document and another reopens it and prepares a print job.
 * The printing callbacks draw one copy from the ZUS or tax part of the job. Nothing is opened or
 * drawn during registration itself, as the work sits in the lambdas.
 */
#include "zus_tax/Registration.h"

#include "domain/AppError.h"
#include "widgets/ErrorBox.h"
#include "widgets/ScreenRegistry.h"
#include "printing/PrintJob.h"
#include "printing/PrintingClasses.h"
#include "zus_tax/TaxFormPrint.h"
#include "zus_tax/TaxOverprint.h"
#include "zus_tax/TaxRecord.h"
#include "zus_tax/TaxWindow.h"
#include "zus_tax/ZusFormPrint.h"
#include "zus_tax/ZusOverprint.h"
#include "zus_tax/ZusRecord.h"
#include "zus_tax/ZusTaxState.h"
#include "zus_tax/ZusWindow.h"

void zarejestruj_ekrany_zus_tax() {
  ekrany::zarejestruj(QStringLiteral("newzus"), [] { ZusWindow::otworz(); });
  zarejestruj_pokaz_zus([] { ZusWindow::otworz()->wypelnij_z_kartoteki(); });
  // The register and the cyclic documents window reopen stored ZUS
  // documents and templates on the ZUS screen.
  ekrany::zarejestruj_dokument(1, [](qint32 nr_id, bool cykl) -> QWidget* {
    // The record is local and is not passed to a window here, unlike in the tax callback below;
    // the result is the window that ZusWindow::otwarty() reports once the load has returned.
    ZusRecord zus;
    if (cykl) {
      zus.edytuj_wybrany_cykl(nr_id);
    } else {
      zus.edytuj_wybrany(nr_id);
    }
    return ZusWindow::otwarty();
  });
  ekrany::zarejestruj_wydruk_dokumentu(1, [](qint32 nr_id, PrintJob& zadanie) {
    // The cast gives null both for no window and for a window of another class, and the callback
    // then returns false without touching the job.
    auto* ekran = qobject_cast<ZusWindow*>(ekrany::otworz_dokument(1, nr_id, false));
    return ekran && ekran->przygotuj_wydruk_zatwierdzonego(zadanie);
  });

  zarejestruj_klase_wydruku(PrintingClass::ZusFormPrint, [](const PrintJob& job, const PrintCopy& k,
                                                            PrintSurface& printerk) {
    ZusFormPrint(k.niepowodzenie).DrukujWydrukZus(job.zus, k.rozX, k.rozY, k.ostatnia, printerk, k.PodgladCzyWydruk,
                                   k.kolorwypelnienia, k.KolorLini, k.skok, k.przebiegt);
  });
  zarejestruj_klase_wydruku(PrintingClass::ZusOverprint, [](const PrintJob& job, const PrintCopy& k,
                                                            PrintSurface& printerk) {
    ZusOverprint(k.niepowodzenie).DrukujWydrukZus(job.zus, k.rozX, k.rozY, k.ostatnia, printerk, k.PodgladCzyWydruk,
                                   k.kolorwypelnienia, k.KolorLini, k.skok, k.przebiegt);
  });

  ekrany::zarejestruj(QStringLiteral("newus"), [] { TaxWindow::otworz(); });
  // A stored tax document or template shown for printing again or editing.
  ekrany::zarejestruj_dokument(2, [](qint32 nr_id, bool cykl) -> QWidget* {
    // The document is loaded before the window is requested, so a failed load shows the error and
    // leaves the tax screen as it was.
    TaxRecord d;
    try {
      cykl ? d.edytuj_wybrany_cykl(nr_id) : d.edytuj_wybrany(nr_id);
    } catch (const AppError& e) {
      pokaz_blad(e.opis(), e.numer(), QStringLiteral("clsSkarbowy"),
                 cykl ? QStringLiteral("edytuj_wybrany_cykl") : QStringLiteral("edytuj_wybrany"));
      // A null window makes the cast in the print callback below give null too, so preparing the
      // print returns false.
      return nullptr;
    }
    TaxWindow* ekran = TaxWindow::otworz();
    ekran->wypelnij_z_kartoteki(d);
    return ekran;
  });
  ekrany::zarejestruj_wydruk_dokumentu(2, [](qint32 nr_id, PrintJob& zadanie) {
    auto* ekran = qobject_cast<TaxWindow*>(ekrany::otworz_dokument(2, nr_id, false));
    return ekran && ekran->przygotuj_wydruk_zatwierdzonego(zadanie);
  });
  zarejestruj_klase_wydruku(PrintingClass::TaxFormPrint, [](const PrintJob& job, const PrintCopy& k,
                                                            PrintSurface& printerk) {
    // A new TaxFormPrint serves each call, because it keeps pointers to the payment and the
    // surface that are valid only while this copy is drawn.
    TaxFormPrint(k.niepowodzenie).DrukujSkarbowy(job.tax, k.rozX, k.rozY, k.ostatnia, printerk, k.PodgladCzyWydruk,
                                  k.kolorwypelnienia, k.KolorLini, k.skok, k.przebiegt);
  });
  zarejestruj_klase_wydruku(PrintingClass::TaxOverprint, [](const PrintJob& job, const PrintCopy& k,
                                                            PrintSurface& printerk) {
    TaxOverprint(k.niepowodzenie).DrukujSkarbowy(job.tax, k.rozX, k.rozY, k.ostatnia, printerk, k.PodgladCzyWydruk,
                                  k.kolorwypelnienia, k.KolorLini, k.skok, k.przebiegt);
  });
}
