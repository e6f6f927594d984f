#pragma once

struct ZusPrint;
class PrintSurface;
class RunFailure;

// The complete ZUS payment form "Polecenie przelewu/wpłata gotówkowa" on
// plain paper, one copy: frame, printed texts with the two title strips,
// the rows of character cells, and the payment it is given in them.
class ZusFormPrint {
 public:
  // Errors met while drawing are reported to niepowodzenie (the run\'s).
  explicit ZusFormPrint(RunFailure* niepowodzenie = nullptr) : niepowodzenie_(niepowodzenie) {}

  // Draws `payment` (which it keeps no reference to) in one copy with its top left corner at (rozX, rozY) mm on the
  // surface of the run (printerk, or the preview page when
  // PodgladCzyWydruk is 0), lines and labels in kolorwypelnienia, the
  // strips in KolorLini; przebiegt 1 is the bank's copy, 2 the payer's.
  // The cells are 5 mm wide whatever DlugoscKratki says.
  void DrukujWydrukZus(const ZusPrint& payment, double rozX, double rozY, bool ostatnia, PrintSurface& printerk, int PodgladCzyWydruk,
                       int kolorwypelnienia, int KolorLini, double DlugoscKratki, int przebiegt);

 private:
  RunFailure* niepowodzenie_ = nullptr;
  void ramka();
  void teksty(int KolorLini, int przebiegt);
  void kratki();
  void dane();

  const ZusPrint* payment_ = nullptr;

  double x(double mm) const { return rozX_ + mm; }
  double y(double mm) const { return rozY_ + mm; }

  PrintSurface* s_ = nullptr;
  double rozX_ = 0;
  double rozY_ = 0;
  int kolor_ = 0;
};
