#pragma once

#include <QString>

class PrintSurface;

// Short forms of the steps the ruled listings (the statement and the
// report) draw their texts with.

// The font of the next Print.
void ustaw_czcionke(PrintSurface& s, const QString& nazwa, double rozmiar, bool gruba);
// The text with its top-left corner at (x, y).
void drukuj_tekst(PrintSurface& s, double x, double y, const QString& t);
