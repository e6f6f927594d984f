#include <gtest/gtest.h>
#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QTemporaryDir>
#include <functional>

#include "domain/AppError.h"
#include "printing/EdgeTitle.h"
#include "printing/PainterSurface.h"
#include "printing/PdfPrintService.h"
#include "printing/RecordingSurface.h"
#include "tests/support/PdfWords.h"

namespace {

TEST(PrintSurfaceTest, PrintDrawsAtThePositionAndMovesOneLineDown) {
  RecordingSurface s;
  s.FontName = QStringLiteral("Arial CE");
  s.FontSize = 9;
  s.FontBold = true;
  s.ForeColor = 255;
  s.FontTransparent = false;
  s.CurrentX = 10;
  s.CurrentY = 20;
  s.Print(QStringLiteral("Kwota"));

  ASSERT_EQ(s.calls().size(), 1u);
  const DrawCall& c = s.calls()[0];
  EXPECT_EQ(c.kind, DrawCall::Kind::Text);
  EXPECT_EQ(c.text, "Kwota");
  EXPECT_EQ(c.x1, 10);
  EXPECT_EQ(c.y1, 20);
  EXPECT_EQ(c.fontName, "Arial CE");
  EXPECT_EQ(c.fontSize, 9);
  EXPECT_TRUE(c.fontBold);
  EXPECT_EQ(c.color, 255);
  EXPECT_TRUE(c.opaque);
  EXPECT_EQ(s.CurrentX, 0);
  EXPECT_DOUBLE_EQ(s.CurrentY, 20 + s.TextHeight());
  // A 9-point line is a little more than 9 points.
  EXPECT_GT(s.TextHeight(), 9 * 25.4 / 72);
  EXPECT_LT(s.TextHeight(), 1.3 * 9 * 25.4 / 72);
}

TEST(PrintSurfaceTest, AKeptOpenLineGoesOnAfterTheTextUntilAnEmptyPrint) {
  RecordingSurface s;
  s.CurrentX = 5;
  s.CurrentY = 7;
  s.Print(QStringLiteral("LP "), true);
  const double poLp = 5 + s.TextWidth(QStringLiteral("LP "));
  EXPECT_DOUBLE_EQ(s.CurrentX, poLp);
  EXPECT_EQ(s.CurrentY, 7);
  s.Print(QStringLiteral("DATA"), true);
  s.Print();

  ASSERT_EQ(s.calls().size(), 2u);
  EXPECT_DOUBLE_EQ(s.calls()[1].x1, poLp);
  EXPECT_EQ(s.calls()[1].y1, 7);
  EXPECT_EQ(s.CurrentX, 0);
  EXPECT_DOUBLE_EQ(s.CurrentY, 7 + s.TextHeight());
}

// Widths are kept once measured: each stays that of its own text in its own
// face, size and weight, however the measures come one after another.
TEST(PrintSurfaceTest, AKeptWidthBelongsToItsTextAndFont) {
  RecordingSurface s;
  s.FontName = QStringLiteral("Arial CE");
  const auto szerokosc = [&s](double rozmiar, bool gruba, const QString& tekst) {
    s.FontSize = rozmiar;
    s.FontBold = gruba;
    return s.TextWidth(tekst);
  };
  const auto swieza = [](double rozmiar, bool gruba, const QString& tekst) {
    DrawCall c;
    c.fontName = QStringLiteral("Arial CE");
    c.fontSize = rozmiar;
    c.fontBold = gruba;
    QImage miara(1, 1, QImage::Format_RGB32);
    miara.setDotsPerMeterX(qRound(1200 / 0.0254));
    miara.setDotsPerMeterY(qRound(1200 / 0.0254));
    return QFontMetricsF(c.font(), &miara).horizontalAdvance(tekst) * 25.4 / 1200;
  };
  const double w10 = szerokosc(10, false, QStringLiteral("WWW"));
  EXPECT_DOUBLE_EQ(w10, swieza(10, false, QStringLiteral("WWW")));
  EXPECT_NEAR(szerokosc(20, false, QStringLiteral("WWW")), 2 * w10, 0.1 * w10);
  const double m10 = szerokosc(10, false, QStringLiteral("mmm"));
  EXPECT_DOUBLE_EQ(szerokosc(10, true, QStringLiteral("mmm")), swieza(10, true, QStringLiteral("mmm")));
  EXPECT_NE(szerokosc(10, true, QStringLiteral("mmm")), m10);
  EXPECT_LT(szerokosc(10, false, QStringLiteral("iii")), w10);
  EXPECT_DOUBLE_EQ(szerokosc(10, false, QStringLiteral("WWW")), w10);
  EXPECT_DOUBLE_EQ(szerokosc(20, true, QStringLiteral("iii")), swieza(20, true, QStringLiteral("iii")));
}

TEST(PrintSurfaceTest, LinesAndBoxesTakeTheirColoursFromTheState) {
  const struct {
    const char* nazwa;
    PrintSurface::Box box;
    int fillStyle;
    bool kolor;  // with its own colour
    DrawCall::Kind kind;
    bool filled;
    int fillColor;
    int color;
  } przypadki[] = {
      {"linia", PrintSurface::Box::None, 0, false, DrawCall::Kind::Line, false, 0, 77},
      {"linia w kolorze", PrintSurface::Box::None, 0, true, DrawCall::Kind::Line, false, 0, 5},
      {"B pelne", PrintSurface::Box::B, 0, true, DrawCall::Kind::Rectangle, true, 99, 5},
      {"B przezroczyste", PrintSurface::Box::B, 1, false, DrawCall::Kind::Rectangle, false, 99, 77},
      {"BF", PrintSurface::Box::BF, 1, true, DrawCall::Kind::Rectangle, true, 5, 5},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    RecordingSurface s;
    s.ForeColor = 77;
    s.FillColor = 99;
    s.FillStyle = p.fillStyle;
    s.DrawWidth = 3;
    s.DrawStyle = 1;
    if (p.kolor) {
      s.Line(1, 2, 30, 40, 5, p.box);
    } else {
      s.Line(1, 2, 30, 40, p.box);
    }
    ASSERT_EQ(s.calls().size(), 1u);
    const DrawCall& c = s.calls()[0];
    EXPECT_EQ(c.kind, p.kind);
    EXPECT_EQ(c.color, p.color);
    EXPECT_EQ(c.filled, p.filled);
    if (p.filled) {
      EXPECT_EQ(c.fillColor, p.fillColor);
    }
    EXPECT_EQ(c.width, 3);
    EXPECT_TRUE(c.dashed);
    EXPECT_EQ(c.x2, 30);
    EXPECT_EQ(s.CurrentX, 30);
    EXPECT_EQ(s.CurrentY, 40);
  }
}

TEST(PrintSurfaceTest, EndDocSendsOnlyWhatWasDrawnAndKillDocDropsIt) {
  RecordingSurface s;
  s.EndDoc();
  EXPECT_TRUE(s.documents().empty());

  s.Circle(50, 50, 7);
  s.NewPage();
  s.Print(QStringLiteral("strona 2"));
  s.EndDoc();
  ASSERT_EQ(s.documents().size(), 1u);
  EXPECT_EQ(s.documents()[0].size(), 3u);
  EXPECT_EQ(s.documents()[0][1].kind, DrawCall::Kind::NewPage);
  EXPECT_TRUE(s.calls().empty());

  s.Print(QStringLiteral("porzucony"));
  s.KillDoc();
  s.EndDoc();
  EXPECT_EQ(s.documents().size(), 1u);
  EXPECT_THROW(s.ScaleMode(1), AppError);
  EXPECT_NO_THROW(s.ScaleMode(6));
}

// Paints on a white image of 60 x 60 mm at 300 dpi.
QImage na_obrazie(const std::function<void(PrintSurface&)>& rysuj) {
  constexpr double dpi = 300;
  QImage obraz(qRound(60 * dpi / 25.4), qRound(60 * dpi / 25.4), QImage::Format_RGB32);
  obraz.setDotsPerMeterX(qRound(dpi / 0.0254));
  obraz.setDotsPerMeterY(qRound(dpi / 0.0254));
  obraz.fill(Qt::white);
  QPainter p(&obraz);
  PainterSurface s(p, 60, 60);
  rysuj(s);
  return obraz;
}

TEST(PainterSurfaceTest, LineWidthCountsDeviceDots) {
  for (const int szerokosc : {1, 3, 6}) {
    SCOPED_TRACE(szerokosc);
    const QImage obraz = na_obrazie([&](PrintSurface& s) {
      s.DrawWidth = szerokosc;
      s.Line(30, 10, 30, 50);
    });
    const int y = obraz.height() / 2;
    int ciemnych = 0;
    for (int x = 0; x < obraz.width(); ++x) ciemnych += qGray(obraz.pixel(x, y)) < 128;
    EXPECT_EQ(ciemnych, szerokosc);
  }
}

TEST(PainterSurfaceTest, OpaqueTextClearsItsBoxAndTransparentTextDoesNot) {
  for (const bool przezroczysty : {true, false}) {
    SCOPED_TRACE(przezroczysty);
    const QImage obraz = na_obrazie([&](PrintSurface& s) {
      s.Line(0, 0, 60, 60, 0, PrintSurface::Box::BF);
      s.FontTransparent = przezroczysty;
      s.ForeColor = 0xFF;  // red
      s.FontSize = 20;
      s.CurrentX = 10;
      s.CurrentY = 10;
      s.Print(QStringLiteral("__"));
    });
    // Just inside the top-left corner of the text box.
    const QColor rog = obraz.pixelColor(qRound(10.3 * 300 / 25.4), qRound(10.3 * 300 / 25.4));
    EXPECT_EQ(rog, przezroczysty ? QColor(Qt::black) : QColor(Qt::white));
  }
}

TEST(PrintSurfaceTest, PdfTextSitsAtItsTopLeftCornerInPoints) {
  QTemporaryDir dir;
  const QString plik = dir.filePath(QStringLiteral("t.pdf"));
  PdfPrintService pdf(plik);
  pdf.ustaw_orientacje(false);
  PrintSurface& s = pdf.printer();
  s.FontName = QStringLiteral("Arial CE");
  s.FontSize = 10;
  s.CurrentX = 20;
  s.CurrentY = 30;
  s.Print(QStringLiteral("Dziesiec"));
  s.FontSize = 20;
  s.CurrentX = 20;
  s.CurrentY = 60;
  s.Print(QStringLiteral("Dwadziescia"));
  const QRectF obszar = pdf.uklad_strony().paintRect(QPageLayout::Point);
  ASSERT_TRUE(pdf.zakoncz());

  const auto slowa = pdf_words(plik);
  const PdfWord* d10 = find_word(slowa, QStringLiteral("Dziesiec"));
  const PdfWord* d20 = find_word(slowa, QStringLiteral("Dwadziescia"));
  ASSERT_TRUE(d10 && d20);
  // Millimetres count from the corner of the printable area.
  EXPECT_NEAR(d10->xMin, obszar.left() + 20 * kPtNaMm, 0.5);
  EXPECT_NEAR(d10->yMin, obszar.top() + 30 * kPtNaMm, 0.5);
  EXPECT_NEAR(d20->xMin, obszar.left() + 20 * kPtNaMm, 0.5);
  EXPECT_NEAR(d20->yMin, obszar.top() + 60 * kPtNaMm, 0.5);

  // The box of a font of n points is n times the font's ascent plus descent.
  QFont f(QStringLiteral("Arial CE"));
  f.setPointSizeF(10);
  QImage pt(1, 1, QImage::Format_RGB32);
  pt.setDotsPerMeterX(qRound(72 / 0.0254));
  pt.setDotsPerMeterY(qRound(72 / 0.0254));
  const double wysokosc10 = QFontMetricsF(f, &pt).height();
  EXPECT_NEAR(d10->yMax - d10->yMin, wysokosc10, 0.3);
  EXPECT_NEAR(d20->yMax - d20->yMin, 2 * wysokosc10, 0.5);
}

}  // namespace
