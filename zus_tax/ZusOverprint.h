#pragma once

#include <QString>

#include "printing/CalibrationSheet.h"

struct ZusPrint;
class PrintSurface;
class RunFailure;

// The data of a ZUS payment alone, overprinted onto a pre-printed ZUS blank at
// the positions calibrated in [nadruk_zus] of bazapath.ini.
class ZusOverprint {
 public:
  // Errors met while drawing are reported to niepowodzenie (the run\'s).
  explicit ZusOverprint(RunFailure* niepowodzenie = nullptr) : niepowodzenie_(niepowodzenie) {}

  // Draws `payment` in one copy at (rozX, rozY) mm on the surface of the run (printerk,
  // or the preview page when PodgladCzyWydruk is 0). The cell width comes
  // from [nadruk_zus] 11; the colours, the pitch passed in and the copy
  // number are not used.
  void DrukujWydrukZus(const ZusPrint& payment, double rozX, double rozY, bool ostatnia, PrintSurface& printerk, int PodgladCzyWydruk,
                       int kolorwypelnienia, int KolorLini, double DlugoscKratki, int przebiegt);

 private:
  RunFailure* niepowodzenie_ = nullptr;
  void wypelnij_pola(const ZusPrint& d, PrintSurface& s, double rozX, double rozY);
};

// The cells of the first copy, from the calibration of [nadruk_zus] in the
// file: rows 2 to 9, cells 1 to 28.
CalibrationSheet siatka_nadruku_zus(const QString& plik);
