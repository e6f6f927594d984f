#pragma once

#include <QString>
#include <array>
#include <functional>

#include "printing/CalibrationSheet.h"
#include "printing/PrintingClasses.h"

class PrintSurface;
class RunFailure;
struct PrintJob;

// The data of a bank transfer alone, overprinted onto the blank forms that
// banks and post offices hand out: with "Drukuj w kratkach" (the job's cells 1,
// the standard mode) every character in its cell of the pre-printed grid,
// without it (the non-standard mode) every field as one line, as the full
// form does. Rows, pitch and origins come from the
// calibration values of [parametry_nadruku].
class BankTransferOverprint {
 public:
  // Draws the copy at its origin. A field that fails is reported and the
  // others are still printed.
  void DrukujSameZnaki(const PrintJob& zadanie, const PrintCopy& kopia, PrintSurface& printerk);

 private:
  // One field procedure: its name (for the error box) and what it prints.
  void pole(const char* nazwa, const std::function<void()>& drukuj);
  // Character i of a text at (x, y) of the copy.
  void znak(const QString& tekst, qsizetype i, double x, double y);
  // A whole text at (x, y) of the copy.
  void tekst(const QString& tekst, double x, double y);
  // A name or title line: upper-cased with [wydruk] duzelitery 1.
  QString litery(const QString& tekst) const;

  void standardowy();
  void niestandardowy();
  void dodatki();

  const PrintJob* z_ = nullptr;
  RunFailure* niepowodzenie_ = nullptr;
  PrintSurface* s_ = nullptr;
  double X_ = 0, Y_ = 0;
  std::array<double, 26> P_{};
  bool duzeLitery_ = false;
  bool blad_ = false;
};

// The cells of the first copy of the standard mode, from the calibration of
// [parametry_nadruku] and the layout [wydruk] rodzajnadruk in the file.
CalibrationSheet siatka_nadruku_przelewu(const QString& plik);
