#include "printing/SurfaceText.h"

#include "printing/PrintSurface.h"

void ustaw_czcionke(PrintSurface& s, const QString& nazwa, double rozmiar, bool gruba) {
  s.FontName = nazwa;
  s.FontSize = rozmiar;
  s.FontBold = gruba;
}

void drukuj_tekst(PrintSurface& s, double x, double y, const QString& t) {
  s.CurrentX = x;
  s.CurrentY = y;
  s.Print(t);
}
