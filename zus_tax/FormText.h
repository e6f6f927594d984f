#pragma once

#include <QString>

class PrintSurface;

// Placing the data of the ZUS and tax forms on a print surface, in the
// current font and colour; an empty text prints nothing.

// One character per cell: the first at (x, y), each next one `krok` mm to
// the right (a text longer than its row runs past it).
void drukuj_znaki(PrintSurface& s, const QString& tekst, double x, double y, double krok);
// In cells when wKratkach, otherwise in one piece at (x, y).
void drukuj_pole(PrintSurface& s, const QString& tekst, double x, double y, double krok, bool wKratkach);
// One piece at (x, y).
void drukuj_tekst(PrintSurface& s, const QString& tekst, double x, double y);
// The date by the payer's stamp: size 10, not bold, black; the font and
// colour are restored afterwards.
void drukuj_date(PrintSurface& s, const QString& data, double x, double y);
