#include "zus_tax/FormText.h"

#include "printing/PrintSurface.h"

void drukuj_tekst(PrintSurface& s, const QString& tekst, double x, double y) {
  if (tekst.isEmpty()) return;
  s.CurrentX = x;
  s.CurrentY = y;
  s.Print(tekst);
}

void drukuj_znaki(PrintSurface& s, const QString& tekst, double x, double y, double krok) {
  for (qsizetype i = 0; i < tekst.size(); ++i) drukuj_tekst(s, tekst.mid(i, 1), x + i * krok, y);
}

void drukuj_pole(PrintSurface& s, const QString& tekst, double x, double y, double krok, bool wKratkach) {
  if (wKratkach) {
    drukuj_znaki(s, tekst, x, y, krok);
  } else {
    drukuj_tekst(s, tekst, x, y);
  }
}
