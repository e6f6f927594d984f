#pragma once

#include <QString>
#include <array>
#include <vector>

#include "domain/DocumentKind.h"
#include "printing/PrintingClasses.h"

// A number of millimetres from bazapath.ini, with the decimal comma or
// point ("-999" when the key is missing); AppError 13 when the value is no
// number.
double liczba_ini(const QString& sekcja, const QString& klucz, const QString& plik);
// A colour or other whole number from bazapath.ini; AppError 13 when the
// value is no number.
int calkowita_ini(const QString& sekcja, const QString& klucz, const QString& plik);

// Loads the overprint calibration P from [parametry_nadruku] 0..25; a value
// that is no number shows the error box and leaves it and the rest as they
// were.
void odczytaj_parametry_nadruku(const QString& plik, std::array<double, 26>& P);

// How the current job goes onto the sheet: the orientation steps in their
// order (true landscape; the last one is the page's orientation) and the
// copies in drawing order, each with the printing class that draws it.
struct PrintPlan {
  struct Step {
    PrintingClass klasa;
    PrintCopy kopia;
  };
  std::vector<bool> orientacje;
  std::vector<Step> kopie;
  // The overprint calibration of a bank transfer overprint.
  std::array<double, 26> kalibracja{};
};

// The placement of the job of kind JakiDokument after the
// settings in plik; the overprint of a bank transfer loads its calibration
// first. AppError 5 for a layout number the program does not know.
PrintPlan plan_wydruku(DocumentKind JakiDokument, const QString& plik);
// The first copy of the overprint of a bank transfer, ZUS or tax payment as
// the plan places it, whatever print is chosen (the calibration sheet).
PrintCopy pierwsza_kopia_nadruku(DocumentKind JakiDokument, const QString& plik);
