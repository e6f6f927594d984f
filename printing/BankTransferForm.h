#pragma once

#include <QString>
#include <functional>

#include "printing/PrintingClasses.h"

class PrintSurface;
class RunFailure;
struct PrintJob;

// The maker's web address printed in the fee box of the full form: [wydruk]
// "strona_www" of bazapath.ini, this text when the key is missing.
inline const QString kStronaProducenta = QStringLiteral("Formulant");

// The complete Polish transfer / cash deposit form ("Polecenie
// przelewu/wpłata gotówkowa") drawn on plain paper, one copy per call: the
// coloured or black-and-white form with its cells, rules and captions, the
// postal receipt stub of the postal deposit form, and the transfer's data
// (the job's transfer) written into it.
class BankTransferForm {
 public:
  // Draws the copy at its origin; kopia.skok is the cell pitch (JakiSkok).
  // A drawing step that fails is skipped; a failure while writing the
  // fields is shown and ends the writing.
  void DrukujZamow(const PrintJob& zadanie, const PrintCopy& kopia, PrintSurface& printerk);

 private:
  // Runs one drawing step; a step that fails is left out and drawing goes
  // on.
  void krok(const std::function<void()>& rysuj) const;
  void formularz_kolorowy(PrintSurface& s) const;
  void formularz_czarno_bialy(PrintSurface& s) const;
  // The postal receipt stub and what it says of the transfer.
  void odcinek_pocztowy(PrintSurface& s) const;
  void dane_odcinka(PrintSurface& s) const;
  void kratki_znacznikow(PrintSurface& s) const;
  void tytuly_krawedzi(PrintSurface& s) const;
  void podpisy(PrintSurface& s) const;
  void podpis_i_znaczniki(PrintSurface& s) const;
  // The currency's letters in their cells.
  void znaki_waluty(PrintSurface& s) const;
  void wypelnij_pola(PrintSurface& s) const;
  // The payment QR code of the transfer, when the layout carries it (see
  // printing/PaymentQrPrint.h) and the amount is within the code's limit;
  // never on a cash deposit.
  void kod_qr(PrintSurface& s) const;
  // Writes one field at (x, y) of the copy, never past the end of its row:
  // whole (smaller when it is too wide), or with the job's cells 1 one
  // character per cell.
  void pole(PrintSurface& s, QString tekst, double x, double y) const;

  // (x, y) of the copy on the surface.
  double X(double x) const { return x_ + x; }
  double Y(double y) const { return y_ + y; }

  const PrintJob* z_ = nullptr;
  RunFailure* niepowodzenie_ = nullptr;
  PrintCopy k_;
  double x_ = 0, y_ = 0;
  // Cell pitch, width of the field area (27 cells), left edge of the stub.
  double s_ = 4.7, W_ = 0, L_ = 0;
  bool duzeLitery_ = false;
  // [wydruk] "skreslenie" and the address in the fee box.
  bool skreslenie_ = false;
  QString www_;
};
