#pragma once

#include <QString>
#include <vector>

class PrintSurface;

// One row of cells of an overprint: the top of its characters (CurrentY),
// the left edge of every cell and the width of a cell, in millimetres of the
// page, with the calibration already applied.
struct CalibrationRow {
  QString podpis;
  double y = 0;
  std::vector<double> kratki;
  double szerokosc = 0;
};

// Where an overprint puts its characters: what the calibration sheet draws.
struct CalibrationSheet {
  // "nadruk przelewu", "nadruk ZUS", "nadruk US".
  QString nazwa;
  std::vector<CalibrationRow> wiersze;
};

// The calibration sheet on plain paper: a millimetre ruler along the top and
// left edges (a tick every mm, longer every 5 mm, a number every 10 mm), the
// outline of every cell of the grid where a 9-point character printed at its
// place lands, the row numbers at the left of each row, the column numbers
// under the last row and a title line with the date below them. Held against a blank
// form in the light it shows how far the calibration is off.
void rysuj_arkusz_kalibracyjny(PrintSurface& s, const CalibrationSheet& siatka);

// The height of a cell outline: a 9-point bold character.
double wysokosc_kratki_kalibracji(PrintSurface& s);
