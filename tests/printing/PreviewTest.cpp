/*
 * Exercises the preview window, the full-page buffer behind it and the vertical title strip. The
 * window and the buffer are reached through static zaladuj() calls and outlive the statement that
 * loads them, so the fixture frees both after each test. Page sizes are checked in millimetres on
 * the surface and in pixels on the widget, while drawing is checked either on recorded calls or on
 * real pixels.
 */
#include <gtest/gtest.h>
#include <QAction>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include "domain/AppError.h"
#include "storage/AppState.h"
#include "printing/EdgeTitle.h"
#include "printing/FullPageBuffer.h"
#include "printing/PainterSurface.h"
#include "printing/PrintPreviewWindow.h"
#include "printing/RunSurface.h"
#include "tests/support/ProgramFolderFixture.h"

namespace {

// Frees the shared preview and buffer so that one test's pages cannot show up in the next.
class PreviewTest : public ProgramFolderTest {
 protected:
  void TearDown() override {
    // zaladowany() gives null when no preview is loaded, and deleting null does nothing, so tests
    // that never open the window need no special case.
    delete PrintPreviewWindow::zaladowany();
    FullPageBuffer::zwolnij();
    ProgramFolderTest::TearDown();
  }
};

TEST_F(PreviewTest, AFreshPreviewHasOnePageAndNoPageButtons) {
  PrintPreviewWindow& f = PrintPreviewWindow::zaladuj();
  EXPECT_EQ(f.licznik()->text(), "1/1");
  EXPECT_FALSE(f.przyciskWstecz()->isEnabled());
  EXPECT_FALSE(f.przyciskDalej()->isEnabled());
  EXPECT_TRUE(f.akcja50()->isEnabled());
  EXPECT_FALSE(f.akcja100()->isEnabled());
  // Compared by address: the drawing code must get the very surface of page 0, not an equal one.
  EXPECT_EQ(&strona_podgladu(), &f.strona(0).surface());
}

TEST_F(PreviewTest, PagesTakeTheShapeOfTheOrientationAtTrueSize) {
  PrintPreviewWindow& f = PrintPreviewWindow::zaladuj();
  PagePicture& s = f.strona(0);
  // At 96 dpi a pixel is 25.4 / 96 = 0.26 mm, so the 0.5 mm tolerance below allows a rounding
  // error of about two pixels.
  const double mmNaPiksel = 25.4 / s.logicalDpiX();
  for (const int orient : {1, 0}) {
    SCOPED_TRACE(orient);
    f.ustaw_podglad(orient);
    const double szer = orient ? 297 : 210, wys = orient ? 210 : 297;
    // The scale may exceed the sheet by less than 0.1 mm but must not fall short of it, or a
    // drawing that uses the full A4 size would be cut.
    EXPECT_GE(s.surface().ScaleWidth(), szer);
    EXPECT_LT(s.surface().ScaleWidth(), szer + 0.1);
    EXPECT_GE(s.surface().ScaleHeight(), wys);
    EXPECT_LT(s.surface().ScaleHeight(), wys + 0.1);
    EXPECT_NEAR(s.width() * mmNaPiksel, szer, 0.5);
    EXPECT_NEAR(s.height() * mmNaPiksel, wys, 0.5);
  }
}

TEST_F(PreviewTest, AddedPagesCopyTheFirstAndStayHidden) {
  PrintPreviewWindow& f = PrintPreviewWindow::zaladuj();
  f.ustaw_podglad(1);
  f.dodaj_strone(1);
  f.dodaj_strone(2);
  EXPECT_EQ(f.liczba_stron(), 3);
  EXPECT_EQ(f.biezaca(), 0);
  EXPECT_EQ(f.strona(2).size(), f.strona(0).size());
  EXPECT_EQ(f.strona(2).pos(), f.strona(0).pos());
  EXPECT_FALSE(f.strona(2).isVisibleTo(&f));
  // Page 1 was added above, so adding it again is an error and not a silent replacement.
  EXPECT_THROW(f.dodaj_strone(1), AppError);
  try {
    // Three pages have the indexes 0 to 2, so 3 is the first one out of range.
    f.strona(3);
    ADD_FAILURE();
  } catch (const AppError& e) {
    EXPECT_EQ(e.numer(), 340);
  }
}

TEST_F(PreviewTest, HalfSizeViewWritesRysBmpAndFullViewComesBack) {
  const QString rys = folder() + QStringLiteral("/rys.bmp");
  {
    // A leftover file that is no picture: reading a valid image from the same path later proves
    // that it was overwritten.
    QFile stary(rys);
    ASSERT_TRUE(stary.open(QIODevice::WriteOnly));
    stary.write("stary plik");
  }
  PrintPreviewWindow& f = PrintPreviewWindow::zaladuj();
  f.ustaw_podglad(1);
  PrintSurface& s = f.strona(0).surface();
  // A filled black square from 10 to 100 mm. The pixel tested below, at a tenth of the width and a
  // fifth of the height, is at about 29.7 and 42 mm, well inside it.
  s.Line(10, 10, 100, 100, 0, PrintSurface::Box::BF);
  f.pokaz();

  f.akcja50()->trigger();

  const QImage zapisany(rys);
  ASSERT_FALSE(zapisany.isNull());
  EXPECT_EQ(zapisany.size(), f.strona(0).size());
  EXPECT_EQ(zapisany.pixelColor(zapisany.width() / 10, zapisany.height() / 5), QColor(Qt::black));
  EXPECT_TRUE(f.obrazPolowy()->isVisible());
  EXPECT_EQ(f.obrazPolowy()->width(), f.strona(0).width() / 2);
  EXPECT_EQ(f.obrazPolowy()->height(), f.strona(0).height() / 2);
  EXPECT_FALSE(f.strona(0).isVisible());
  EXPECT_FALSE(f.akcja50()->isEnabled());
  EXPECT_TRUE(f.akcja100()->isEnabled());

  f.akcja100()->trigger();
  EXPECT_TRUE(f.strona(0).isVisible());
  EXPECT_FALSE(f.obrazPolowy()->isVisible());
  EXPECT_TRUE(f.akcja50()->isEnabled());
}

TEST_F(PreviewTest, EscapeClosesThePreview) {
  PrintPreviewWindow& f = PrintPreviewWindow::zaladuj();
  f.pokaz();
  QTest::keyClick(&f, Qt::Key_Escape);
  // Deferred deletes wait for an event loop, which the test does not run, so they are delivered by
  // hand before the window is looked for.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(PrintPreviewWindow::zaladowany(), nullptr);
}

TEST_F(PreviewTest, PageBufferHoldsALandscapePageAndSendsItAsOnePicture) {
  FullPageBuffer& bufor = FullPageBuffer::zaladuj();
  EXPECT_GE(bufor.pageSurface().ScaleWidth(), 297);
  EXPECT_GE(bufor.pageSurface().ScaleHeight(), 210);
  // One call on the buffer must arrive at the printer as one document holding one picture, with
  // that call inside it.
  bufor.pageSurface().Print(QStringLiteral("x"));

  RecordingSurface drukarka;
  bufor.zrob_wydruk(drukarka);
  ASSERT_EQ(drukarka.documents().size(), 1u);
  ASSERT_EQ(drukarka.documents()[0].size(), 1u);
  EXPECT_EQ(drukarka.documents()[0][0].kind, DrawCall::Kind::Picture);
  EXPECT_EQ(drukarka.documents()[0][0].picture->calls.size(), 1u);
}

// The dark pixels of an image.
QRect atrament(const QImage& obraz) {
  // Starts as a null rectangle and grows by each dark pixel, so it stays empty when there is none.
  // The grey 200 of the page is above the threshold and counts as background.
  QRect r;
  for (int y = 0; y < obraz.height(); ++y) {
    for (int x = 0; x < obraz.width(); ++x) {
      if (qGray(obraz.pixel(x, y)) < 128) r |= QRect(x, y, 1, 1);
    }
  }
  return r;
}

TEST_F(PreviewTest, VerticalStripReadsUpwardsFromNearItsLowerEdge) {
  const Picture pasek = EdgeTitle::drukuj_pionowo(QStringLiteral("Polecenie przelewu/wpłata gotówkowa"), 0);
  EXPECT_NEAR(pasek.width, 2.91, 0.01);
  EXPECT_NEAR(pasek.height, 73.29, 0.01);

  // Painted at (10, 10) mm on a grey page at 300 dpi.
  constexpr double dpi = 300, px = dpi / 25.4;
  QImage obraz(qRound(40 * px), qRound(100 * px), QImage::Format_RGB32);
  obraz.setDotsPerMeterX(qRound(dpi / 0.0254));
  obraz.setDotsPerMeterY(qRound(dpi / 0.0254));
  obraz.fill(QColor(200, 200, 200));
  {
    QPainter p(&obraz);
    PainterSurface s(p, 40, 100);
    s.PaintPicture(pasek, 10, 10);
  }
  // The strip is white, the text stays inside it, runs upwards from 2.65 mm
  // above its lower edge (less the side bearing of the first letter) and is
  // much taller than wide.
  EXPECT_EQ(obraz.pixelColor(qRound(10.5 * px), qRound(11 * px)), QColor(Qt::white));
  // Half a millimetre left of the strip the page is still grey, so the white fill keeps to the
  // strip's own area.
  EXPECT_EQ(obraz.pixelColor(qRound(9.5 * px), qRound(50 * px)), QColor(200, 200, 200));
  const QRect tekst = atrament(obraz);
  ASSERT_FALSE(tekst.isEmpty());
  // One pixel of slack on both sides covers the rounding from millimetres.
  EXPECT_GE(tekst.left(), qRound(10 * px) - 1);
  EXPECT_LE(tekst.right(), qRound((10 + 2.91) * px) + 1);
  // The lower end of the text is expected at 10 + 73.29 - 2.65 = 80.64 mm from the top of the
  // page.
  EXPECT_NEAR(tekst.bottom() / px, 10 + 73.29 - 2.65, 0.5);
  EXPECT_GT(tekst.height(), 10 * tekst.width());
}

}  // namespace
