#include "printing/RowFit.h"

#include <QtMath>

#include "printing/PrintSurface.h"

namespace {
// The right end of a row from the copy's left edge, with the half cell of
// margin the first cells are written at.
double koniec_wiersza(double skok) { return kKratekWiersza * skok + 1.5; }
constexpr double kNajmniejszaCzcionka = 5;
}  // namespace

int kratek_od(double x, double skok) {
  if (skok <= 0) return 0;
  return qMax(0, qFloor((koniec_wiersza(skok) - x) / skok + 1e-9));
}

void drukuj_w_miejscu(PrintSurface& s, double x, double y, const QString& tekst, double szerokosc) {
  const double rozmiar = s.FontSize;
  while (s.TextWidth(tekst) > szerokosc && s.FontSize > kNajmniejszaCzcionka) {
    s.FontSize = qMax(kNajmniejszaCzcionka, s.FontSize - 0.5);
  }
  QString t = tekst;
  while (!t.isEmpty() && s.TextWidth(t) > szerokosc) t.chop(1);
  s.CurrentX = x;
  s.CurrentY = y;
  s.Print(t);
  s.FontSize = rozmiar;
}
