#include <gtest/gtest.h>
#include <QDateTime>
#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>

#include "printing/SystemPrintService.h"
#include "tests/support/CupsPdfQueue.h"

namespace {

// Fonts measured on this come out in points.
const QImage& obraz_72dpi() {
  static const QImage obraz = [] {
    QImage o(1, 1, QImage::Format_RGB32);
    o.setDotsPerMeterX(qRound(72 / 0.0254));
    o.setDotsPerMeterY(qRound(72 / 0.0254));
    return o;
  }();
  return obraz;
}

TEST(CupsPrintTest, ADocumentPrintsThroughTheSystemQueueWhereTheSurfacePutIt) {
  const auto kolejka = znajdz_kolejke_pdf();
  if (!kolejka) {
    GTEST_SKIP() << "No CUPS-PDF printer queue: run scripts/cups_pdf.sh as root (make test does it)";
  }
  SystemPrintService usluga;
  ASSERT_TRUE(usluga.drukarki().contains(kolejka->nazwa));
  usluga.wybierz_drukarke(kolejka->nazwa);
  ASSERT_TRUE(usluga.ustaw_orientacje(false));
  const QRectF obszar = usluga.drukarka().pageLayout().paintRect(QPageLayout::Point);

  const QString znacznik = QStringLiteral("Znak%1").arg(QDateTime::currentMSecsSinceEpoch());
  const QDateTime start = QDateTime::currentDateTime().addSecs(-1);
  PrintSurface& s = usluga.printer();
  s.FontName = QStringLiteral("Arial CE");
  s.FontSize = 10;
  s.CurrentX = 25;
  s.CurrentY = 40;
  s.Print(znacznik);
  s.FontSize = 20;
  s.CurrentX = 25;
  s.CurrentY = 80;
  s.Print(QStringLiteral("Formulant"));
  s.EndDoc();

  const std::vector<PdfWord> slowa = czekaj_na_pdf(*kolejka, start, znacznik);
  const PdfWord* maly = find_word(slowa, znacznik);
  const PdfWord* duzy = find_word(slowa, QStringLiteral("Formulant"));
  ASSERT_TRUE(maly && duzy) << "no PDF with the printed text in " << kolejka->katalog.toStdString();

  // The word boxes that the conversions on the way leave: their left edge
  // and width come from the glyphs, their height from the font as embedded
  // in the end. So the text starts where the surface put it, its baseline
  // lies where a top-left placement puts it, and it is as wide as the font
  // size in points makes it.
  const struct {
    const PdfWord* slowo;
    double rozmiar, x, y;
  } sprawdzane[] = {{maly, 10, 25, 40}, {duzy, 20, 25, 80}};
  for (const auto& w : sprawdzane) {
    SCOPED_TRACE(w.slowo->text.toStdString());
    QFont f(QStringLiteral("Arial CE"));
    f.setPointSizeF(w.rozmiar);
    const QFontMetricsF punkty(f, &obraz_72dpi());
    EXPECT_NEAR(w.slowo->xMin, obszar.left() + w.x * kPtNaMm, 1);
    EXPECT_NEAR(w.slowo->xMax - w.slowo->xMin, punkty.horizontalAdvance(w.slowo->text), 1);
    const double linia_bazowa = obszar.top() + w.y * kPtNaMm + punkty.ascent();
    EXPECT_GT(linia_bazowa, w.slowo->yMin + 0.5 * punkty.ascent());
    EXPECT_LT(linia_bazowa, w.slowo->yMax + 1);
  }
  EXPECT_NEAR((duzy->yMax - duzy->yMin) / (maly->yMax - maly->yMin), 2, 0.05);
}

}  // namespace
