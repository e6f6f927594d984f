#pragma once

#include <QString>
#include <array>
#include <functional>

class PrintSurface;
class RunFailure;
struct PrintJob;

// One copy of a document on the sheet, as the dispatcher hands it to the
// printing class of the document kind.
struct PrintCopy {
  // Origin of the copy in millimetres.
  double rozX = 0;
  double rozY = 0;
  // True on the last copy of the sheet.
  bool ostatnia = false;
  // 0: draw on the current preview page; 1: draw on printerk.
  int PodgladCzyWydruk = 0;
  // Colours (red + 256 * green + 65536 * blue): fill and line colour of the
  // bank, ZUS and tax forms; line and text colour of the collective order,
  // the statement and the report.
  int kolorwypelnienia = 0;
  int KolorLini = 0;
  int KolorTekstu = 0;
  // Cell pitch in millimetres: JakiSkok of the bank form, DlugoscKratki of
  // the others.
  double skok = 0;
  // Copy number on the sheet.
  int przebiegt = 1;
  // The postal deposit form (bank form only).
  bool CzyToPocztowy = false;
  // The page of a printout that takes several, from 0; each page carries
  // every copy of the sheet.
  int strona = 0;
  // The overprint calibration ([parametry_nadruku] 0..25) the plan of a
  // bank transfer overprint was made with.
  std::array<double, 26> kalibracja{};
  // Where a printing class reports an error it met while drawing the copy;
  // nothing when the copy is drawn outside a run.
  RunFailure* niepowodzenie = nullptr;
};

// The printing classes, one entry each.
enum class PrintingClass {
  BankTransferForm,       // DrukujZamow: full bank transfer form
  BankTransferOverprint,  // DrukujSameZnaki: bank transfer overprint
  ZusFormPrint,           // DrukujWydrukZus: full ZUS form
  ZusOverprint,           // DrukujWydrukZus: ZUS overprint
  TaxFormPrint,           // DrukujSkarbowy: full tax form
  TaxOverprint,           // DrukujSkarbowy: tax overprint
  CollectiveOrderPrint,   // DrukujZbiorowka: collective order
  StatementPrint,         // DrukujZbiorowka: account statement
  ReportPrint,            // DrukujZbiorowka: report
  RegisterListPrint,      // DrukujListe: the register's list
};

// The entry of a printing class: draws one copy of the job; printerk is the
// printer surface of the run.
using PrintEntry =
    std::function<void(const PrintJob& zadanie, const PrintCopy& kopia, PrintSurface& printerk)>;

// A printing class registers its entry from its subsystem's registration
// function; a later registration replaces an earlier one.
void zarejestruj_klase_wydruku(PrintingClass klasa, PrintEntry wejscie);
// The registered entry; AppError 91 when the class is not there.
const PrintEntry& klasa_wydruku(PrintingClass klasa);
// Forgets every entry (tests).
void wyczysc_klasy_wydruku();

// How many pages the printout of a class takes, each with every copy of the
// sheet; a class that registers no count takes one.
void zarejestruj_strony_wydruku(PrintingClass klasa, std::function<int()> strony);
int strony_wydruku(PrintingClass klasa);

// "clsWydruk.DrukujZamow" and so on.
QString nazwa_wejscia(PrintingClass klasa);
