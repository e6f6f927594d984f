#pragma once

struct TaxPrint;
class PrintSurface;
class RunFailure;

// The complete coloured tax transfer/deposit form on plain paper, one copy:
// background, white rows of character cells, bands, frame, boxes, the two
// title strips, labels and the payment it is given.
class TaxFormPrint {
 public:
  // Errors met while drawing are reported to niepowodzenie (the run\'s).
  explicit TaxFormPrint(RunFailure* niepowodzenie = nullptr) : niepowodzenie_(niepowodzenie) {}

  // Draws one copy with its top left corner at (rozX, rozY) mm on the
  // surface of the run (printerk, or the preview page when
  // PodgladCzyWydruk is 0): background kolorwypelnienia, lines and labels
  // KolorLini, cells DlugoscKratki mm wide; przebiegt 1 to 4 picks the
  // copy's strip. A step that fails is skipped.
  void DrukujSkarbowy(const TaxPrint& payment, double rozX, double rozY, bool ostatnia, PrintSurface& printerk, int PodgladCzyWydruk,
                      int kolorwypelnienia, int KolorLini, double DlugoscKratki, int przebiegt);

 private:
  RunFailure* niepowodzenie_ = nullptr;
  void tlo();
  void biale_wiersze();
  void pasy();
  void ramka();
  void pola_podpisu();
  void linie_przerywane();
  void pola_trybu();
  void teksty(int przebiegt);
  void dane();

  const TaxPrint* payment_ = nullptr;

  double x(double mm) const { return rozX_ + mm; }
  double y(double mm) const { return rozY_ + mm; }

  PrintSurface* s_ = nullptr;
  double rozX_ = 0;
  double rozY_ = 0;
  double k_ = 4.86;
  int B_ = 0;
  int L_ = 0;
};
