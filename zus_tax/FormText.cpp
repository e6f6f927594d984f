/*
 * Places form texts on a print surface by setting the current position before each Print; the cell
 * and single-piece variants all end in drukuj_tekst, where an empty text returns before the
 * position is touched.
 */
#include "zus_tax/FormText.h"

#include "printing/PrintSurface.h"

void drukuj_tekst(PrintSurface& s, const QString& tekst, double x, double y) {
  if (tekst.isEmpty()) return;
  s.CurrentX = x;
  s.CurrentY = y;
  s.Print(tekst);
}

void drukuj_znaki(PrintSurface& s, const QString& tekst, double x, double y, double krok) {
  // With x = 20 and krok = 5 the third character (i = 2) lands at 30.
  for (qsizetype i = 0; i < tekst.size(); ++i) drukuj_tekst(s, tekst.mid(i, 1), x + i * krok, y);
}

void drukuj_pole(PrintSurface& s, const QString& tekst, double x, double y, double krok, bool wKratkach) {
  if (wKratkach) {
    drukuj_znaki(s, tekst, x, y, krok);
  } else {
    drukuj_tekst(s, tekst, x, y);
  }
}

void drukuj_date(PrintSurface& s, const QString& data, double x, double y) {
  const double rozmiar = s.FontSize;
  const bool gruba = s.FontBold;
  const int kolor = s.ForeColor;
  s.FontSize = 10;
  s.FontBold = false;
  s.ForeColor = 0;
  drukuj_tekst(s, data, x, y);
  s.FontSize = rozmiar;
  s.FontBold = gruba;
  s.ForeColor = kolor;
}
