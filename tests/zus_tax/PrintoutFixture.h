#pragma once

#include <QStringList>
#include <cmath>
#include <functional>
#include <vector>

#include "printing/RecordingSurface.h"
#include "tests/support/ProgramFolderFixture.h"

inline bool blisko(double a, double b) { return std::abs(a - b) < 1e-6; }

// A printout drawn on a recording surface, and what to look for in it. The
// tear-down forgets the printing classes, the steps after printing, the
// screens and the preview window.
class PrintoutTest : public ProgramFolderTest {
 protected:
  void TearDown() override;

  std::vector<DrawCall> wywolania(const std::function<bool(const DrawCall&)>& warunek) const;
  // The texts drawn with their top left corner at (x, y).
  QStringList teksty_w(double x, double y) const;
  // The first text drawn with this content.
  const DrawCall* tekst(const QString& t) const;
  // Rectangles with these corners.
  std::vector<DrawCall> prostokaty(double x1, double y1, double x2, double y2) const;
  // The characters one a cell along a row: from x, every `krok` mm.
  QString w_kratkach(double x, double y, double krok, int ile) const;
  // The vertical texts of the pictures painted at (x, y).
  QStringList paski_w(double x, double y) const;

  RecordingSurface rys;
};
