/*
 * Searches the calls recorded in rys by kind, position or text, so a test can ask what was drawn
 * where. Positions are compared through blisko, which forgives rounding below a millionth. Lists
 * of results keep the drawing order.
 */
#include "tests/zus_tax/PrintoutFixture.h"

#include <algorithm>
#include <iterator>

#include "widgets/ScreenRegistry.h"
#include "printing/AfterPrint.h"
#include "printing/PrintPreviewWindow.h"
#include "printing/PrintingClasses.h"

using K = DrawCall::Kind;

// Drops what printing left behind before the base class resets the program state; deleting a null
// preview does nothing.
void PrintoutTest::TearDown() {
  wyczysc_klasy_wydruku();
  wyczysc_po_wydruku_dokumentu();
  ekrany::wyczysc();
  delete PrintPreviewWindow::zaladowany();
  ProgramFolderTest::TearDown();
}

std::vector<DrawCall> PrintoutTest::wywolania(const std::function<bool(const DrawCall&)>& warunek) const {
  std::vector<DrawCall> w;
  std::copy_if(rys.calls().begin(), rys.calls().end(), std::back_inserter(w), warunek);
  return w;
}

QStringList PrintoutTest::teksty_w(double x, double y) const {
  QStringList t;
  for (const DrawCall& c : wywolania(
           [&](const DrawCall& c) { return c.kind == K::Text && blisko(c.x1, x) && blisko(c.y1, y); })) {
    t << c.text;
  }
  return t;
}

// Points into the recording, so use it before drawing more.
const DrawCall* PrintoutTest::tekst(const QString& t) const {
  for (const DrawCall& c : rys.calls()) {
    if (c.kind == K::Text && c.text == t) return &c;
  }
  return nullptr;
}

std::vector<DrawCall> PrintoutTest::prostokaty(double x1, double y1, double x2, double y2) const {
  return wywolania([&](const DrawCall& c) {
    return c.kind == K::Rectangle && blisko(c.x1, x1) && blisko(c.y1, y1) && blisko(c.x2, x2) &&
           blisko(c.y2, y2);
  });
}

// With x 10, krok 5 and ile 3 it reads at 10, 15 and 20. An empty cell adds nothing, so the result
// can be shorter than ile.
QString PrintoutTest::w_kratkach(double x, double y, double krok, int ile) const {
  QString s;
  for (int i = 0; i < ile; ++i) s += teksty_w(x + i * krok, y).join(QString());
  return s;
}

// The position is the picture's; texts inside match wherever they lie.
QStringList PrintoutTest::paski_w(double x, double y) const {
  QStringList t;
  for (const DrawCall& c : wywolania(
           [&](const DrawCall& c) { return c.kind == K::Picture && blisko(c.x1, x) && blisko(c.y1, y); })) {
    for (const DrawCall& w : c.picture->calls) {
      if (w.kind == K::VerticalText) t << w.text;
    }
  }
  return t;
}
