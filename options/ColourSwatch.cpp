#include "options/ColourSwatch.h"

#include "widgets/RgbColour.h"

ColourSwatch::ColourSwatch(QWidget* parent) : ClickableLabel(QString(), parent) {
  setFrameShape(QFrame::Box);
  setLineWidth(1);
  setAutoFillBackground(true);
  ustaw_kolor(kolor_);
}

void ColourSwatch::ustaw_kolor(qint64 kolor) {
  kolor_ = kolor;
  QPalette p = palette();
  // The same colour whether the window is being edited or not.
  for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    p.setColor(g, QPalette::Window, kolor_z_rgb(kolor));
  }
  setPalette(p);
}
