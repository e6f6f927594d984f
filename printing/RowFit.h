#pragma once

#include <QString>

class PrintSurface;

// The text rows of the bank forms (names, addresses, titles, accounts, the
// amount): 27 cells at the form's pitch from the copy's left edge. Nothing
// a printout writes into a row goes past its right end.
constexpr int kKratekWiersza = 27;

// The cells a text written from x (millimetres from the copy's left edge)
// has up to the end of its row, at the pitch.
int kratek_od(double x, double skok);

// Draws the text whole with its top-left corner at (x, y) within `szerokosc`
// millimetres: a text too wide for the current font is drawn smaller, down
// to 5 points, and what still does not fit is cut. The surface's font size
// stays as it was.
void drukuj_w_miejscu(PrintSurface& s, double x, double y, const QString& tekst, double szerokosc);
