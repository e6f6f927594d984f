#include "printing/Dispatcher.h"

#include "domain/AppError.h"
#include "storage/AppState.h"
#include "widgets/Messages.h"
#include "printing/PrintPlan.h"
#include "printing/PrintPreviewWindow.h"
#include "printing/PrintService.h"
#include "printing/PrintJob.h"
#include "printing/RunFailure.h"
#include "printing/PrintSurface.h"

namespace {

void ustaw_orientacje(PrintTarget& cel, bool pozioma, int PodgladCzyWydruk) {
  const bool przyjeta = cel.ustaw_orientacje(pozioma);
  if (!przyjeta) messages().show(kBrakDrukarki, kTytulProgramu, Messages::Icon::Warning);
  if (PodgladCzyWydruk == 0) PrintPreviewWindow::zaladuj().ustaw_podglad(pozioma ? 1 : 0);
}

void pokaz_blad_wydruku(int numer, const QString& opis) {
  const QString tekst = numer == 9
                            ? QStringLiteral("Błąd nr: 9 Opis: Brak poprawnie zainstalowanej drukarki")
                            : QStringLiteral("Błąd nr: %1 Opis: %2wyslij_do_wydruku").arg(numer).arg(opis);
  messages().show(tekst, kTytulProgramu, Messages::Icon::Critical);
}

}  // namespace

int liczba_kopii(const QString& tekst) {
  bool ok = false;
  const int n = tekst.trimmed().toInt(&ok);
  if (!ok) throw AppError(13, QStringLiteral("Niezgodność typów"));
  return n;
}

bool wyslij_do_wydruku(int PodgladCzyWydruk, const PrintPass& przebieg, const PrintJob& zadanie) {
  PrintTarget& cel = *przebieg.cel;
  PrintSurface* printerk = nullptr;
  try {
    if (PodgladCzyWydruk == 1) {
      cel.wybierz_drukarke(przebieg.drukarka);
      if (przebieg.ObslugujeKopie) cel.ustaw_kopie(liczba_kopii(przebieg.kopie));
    }
    printerk = &cel.printer();
    printerk->NowyDokument();
    RunFailure niepowodzenie;

    const DocumentKind rodzaj = zadanie.kind;
    const bool przelew = rodzaj == DocumentKind::Zus && zadanie.zusAsTransfer;
    PrintPlan plan = plan_wydruku(przelew ? DocumentKind::Transfer : rodzaj, sciezka_ini());
    for (const bool pozioma : plan.orientacje) ustaw_orientacje(cel, pozioma, PodgladCzyWydruk);
    for (PrintPlan::Step& krok : plan.kopie) {
      krok.kopia.PodgladCzyWydruk = PodgladCzyWydruk;
      krok.kopia.niepowodzenie = &niepowodzenie;
      klasa_wydruku(krok.klasa)(zadanie, krok.kopia, *printerk);
    }
    // A class that reported an error of its own left a printout that is not
    // the document on the screen: nothing of it goes to the printer.
    if (PodgladCzyWydruk == 1 && niepowodzenie.zgloszona()) {
      printerk->KillDoc();
      messages().show(kWydrukPrzerwany, kTytulProgramu, Messages::Icon::Warning);
      return false;
    }
    printerk->EndDoc();
    return true;
  } catch (const AppError& e) {
    pokaz_blad_wydruku(e.numer(), e.opis());
  } catch (const std::exception& e) {
    pokaz_blad_wydruku(0, QString::fromUtf8(e.what()));
  }
  if (printerk) printerk->KillDoc();
  return false;
}
