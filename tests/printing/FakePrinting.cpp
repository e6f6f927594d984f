/*
 * Implements the printers and printing classes that the dispatcher tests use in place of real
 * ones. FakePrinters notes each request and can refuse it, and FakeClasses registers one recording
 * function for every printing class in its list. That function logs the call, throws if told to,
 * and otherwise writes one identifying text per page at the copy's origin.
 */
#include "tests/printing/FakePrinting.h"

#include "domain/AppError.h"
#include "storage/AppState.h"
#include "printing/FullPageBuffer.h"
#include "printing/PrintPreviewWindow.h"
#include "printing/RunSurface.h"

// Throws before wybrana changes, so a failed selection leaves the earlier name in place.
void FakePrinters::wybierz_drukarke(const QString& nazwa) {
  if (!nazwy.contains(nazwa)) throw AppError(9, QStringLiteral("Indeks poza zakresem"));
  wybrana = nazwa;
}

// Notes the number even when the answer is a refusal, unlike ustaw_orientacje, which logs only
// what it accepts.
bool FakePrinters::ustaw_kopie(int n) {
  kopie = n;
  return przyjmujeKopie;
}

bool FakePrinters::ustaw_orientacje(bool pozioma) {
  if (!przyjmujeOrientacje) return false;
  orientacje.push_back(pozioma);
  return true;
}

FakeClasses::FakeClasses() {
  const PrintingClass wszystkie[] = {
      PrintingClass::BankTransferForm,     PrintingClass::BankTransferOverprint, PrintingClass::ZusFormPrint,
      PrintingClass::ZusOverprint,         PrintingClass::TaxFormPrint,          PrintingClass::TaxOverprint,
      PrintingClass::CollectiveOrderPrint, PrintingClass::StatementPrint,        PrintingClass::ReportPrint};
  for (const PrintingClass klasa : wszystkie) {
    // The function captures this, so the object must stay where it is until the destructor clears
    // the registry.
    zarejestruj_klase_wydruku(
        klasa, [this, klasa](const PrintJob&, const PrintCopy& k, PrintSurface& printerk) {
          // Logged before the throw, so a failing copy still counts as a call.
          wywolania.push_back({klasa, k, &printerk});
          if (klasa == zepsuta && k.przebiegt == zepsutaKopia)
            throw AppError(7, QStringLiteral("zepsuta klasa"));
          // The bank form of print kind "." draws into the page buffer.
          PrintSurface& s = klasa == PrintingClass::BankTransferForm && stan().RodzajWydruku == 5
                                ? FullPageBuffer::zaladuj().pageSurface()
                                : powierzchnia_przebiegu(printerk, k.PodgladCzyWydruk);
          for (int strona = 0; strona < stronRaportu; ++strona) {
            if (strona > 0) {
              if (k.PodgladCzyWydruk == 1) {
                s.NewPage();
              } else {
                PrintPreviewWindow::zaladuj().dodaj_rysowana();
              }
            }
            // On the printer the pages share one surface, parted by NewPage. In the preview s
            // still refers to the first page, so later pages must be fetched again.
            PrintSurface& cel = k.PodgladCzyWydruk == 1 || strona == 0 ? s : strona_podgladu();
            cel.CurrentX = k.rozX;
            cel.CurrentY = k.rozY;
            cel.Print(QStringLiteral("%1 %2 s%3").arg(nazwa_wejscia(klasa)).arg(k.przebiegt).arg(strona + 1));
          }
        });
  }
}

FakeClasses::~FakeClasses() { wyczysc_klasy_wydruku(); }
