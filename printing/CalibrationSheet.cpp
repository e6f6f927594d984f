#include "printing/CalibrationSheet.h"

#include <QDate>

#include "printing/PrintSurface.h"

namespace {

// Where the title sits when there is no room under the rows, clear of the
// ruler.
constexpr double kTytulY = 12;
// The width of the left ruler with its numbers.
constexpr double kLinijka = 10;

void linijka(PrintSurface& s) {
  const int szer = static_cast<int>(s.ScaleWidth());
  const int wys = static_cast<int>(s.ScaleHeight());
  s.FontSize = 6;
  s.FontBold = false;
  for (int mm = 0; mm <= szer; ++mm) {
    const double dl = mm % 10 == 0 ? 4 : mm % 5 == 0 ? 3 : 1.5;
    s.Line(mm, 0, mm, dl);
    if (mm % 10 == 0 && mm > 0) {
      const QString t = QString::number(mm);
      s.CurrentX = mm - s.TextWidth(t) / 2;
      s.CurrentY = 4.5;
      s.Print(t);
    }
  }
  for (int mm = 0; mm <= wys; ++mm) {
    const double dl = mm % 10 == 0 ? 4 : mm % 5 == 0 ? 3 : 1.5;
    s.Line(0, mm, dl, mm);
    if (mm % 10 == 0 && mm > 0) {
      const QString t = QString::number(mm);
      s.CurrentX = 4.5;
      s.CurrentY = mm - s.TextHeight() / 2;
      s.Print(t);
    }
  }
}

}  // namespace

double wysokosc_kratki_kalibracji(PrintSurface& s) {
  s.FontSize = 9;
  s.FontBold = true;
  return s.TextHeight();
}

void rysuj_arkusz_kalibracyjny(PrintSurface& s, const CalibrationSheet& siatka) {
  s.ScaleMode(6);
  s.ForeColor = 0;
  s.DrawWidth = 1;
  s.DrawStyle = 0;
  s.FillStyle = 1;
  s.FontTransparent = true;
  s.FontName = QStringLiteral("Arial");
  linijka(s);

  const double h = wysokosc_kratki_kalibracji(s);
  // The overprint's rows may start right under the ruler: the title and the
  // column numbers go under the last row, where the sheet is free.
  double dol = 0;
  for (const CalibrationRow& r : siatka.wiersze) dol = qMax(dol, r.y + h);
  s.FontSize = 10;
  s.FontBold = true;
  s.CurrentX = 15;
  s.CurrentY = dol + 10 + s.TextHeight() < s.ScaleHeight() ? dol + 8 : kTytulY;
  s.Print(QStringLiteral("Arkusz kalibracyjny – %1, %2")
              .arg(siatka.nazwa, QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"))));

  s.FontSize = 5;
  s.FontBold = false;
  const auto podpis = [&](std::size_t w) {
    const CalibrationRow& r = siatka.wiersze[w];
    return r.podpis.isEmpty() ? QString::number(w + 1) : r.podpis;
  };
  // The row numbers stand left of the rows; where that would run into the
  // numbers of the left ruler, all of them stand right of the rows.
  bool z_lewej = true;
  for (std::size_t w = 0; w < siatka.wiersze.size(); ++w) {
    const CalibrationRow& r = siatka.wiersze[w];
    if (!r.kratki.empty() && r.kratki.front() - s.TextWidth(podpis(w)) - 0.5 < kLinijka) z_lewej = false;
  }
  for (std::size_t w = 0; w < siatka.wiersze.size(); ++w) {
    const CalibrationRow& r = siatka.wiersze[w];
    for (std::size_t k = 0; k < r.kratki.size(); ++k) {
      const double x = r.kratki[k];
      s.Line(x, r.y, x + r.szerokosc, r.y + h, PrintSurface::Box::B);
      if (w + 1 == siatka.wiersze.size()) {
        const QString t = QString::number(k + 1);
        s.CurrentX = x + (r.szerokosc - s.TextWidth(t)) / 2;
        s.CurrentY = r.y + h + 0.3;
        s.Print(t);
      }
    }
    if (r.kratki.empty()) continue;
    const QString t = podpis(w);
    s.CurrentX = z_lewej ? r.kratki.front() - s.TextWidth(t) - 0.5 : r.kratki.back() + r.szerokosc + 0.5;
    s.CurrentY = r.y + (h - s.TextHeight()) / 2;
    s.Print(t);
  }
}
