#pragma once

#include <QString>

#include "printing/CalibrationSheet.h"

struct TaxPrint;
class PrintSurface;
class RunFailure;

// A tax payment overprinted onto a pre-printed tax
// blank, placed by the calibration of [nadruk_us].
class TaxOverprint {
 public:
  // Errors met while drawing are reported to niepowodzenie (the run\'s).
  explicit TaxOverprint(RunFailure* niepowodzenie = nullptr) : niepowodzenie_(niepowodzenie) {}

  // Draws the data of `payment` in one copy with the blank's top left corner at
  // (rozX, rozY) mm; the other parameters are those of every printing
  // class and are not used.
  void DrukujSkarbowy(const TaxPrint& payment, double rozX, double rozY, bool ostatnia, PrintSurface& printerk, int PodgladCzyWydruk,
                      int kolorwypelnienia, int KolorLini, double DlugoscKratki, int przebiegt);

 private:
  RunFailure* niepowodzenie_ = nullptr;
  void wypelnij_pola(const TaxPrint& d, PrintSurface& s, double rozX, double rozY);
};

// The cells of the first copy, from the calibration of [nadruk_us] and the
// layout jakinadruk in the file: rows 2 to 10, cells 0 to 26.
CalibrationSheet siatka_nadruku_us(const QString& plik);
