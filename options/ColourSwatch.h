#pragma once

#include <QtGlobal>

#include "widgets/ClickableLabel.h"

// A small bordered field whose background is a colour of the settings file
// (red + 256 * green + 65536 * blue); a click asks for another colour.
class ColourSwatch : public ClickableLabel {
  Q_OBJECT
 public:
  explicit ColourSwatch(QWidget* parent = nullptr);

  qint64 kolor() const { return kolor_; }
  void ustaw_kolor(qint64 kolor);

 private:
  qint64 kolor_ = 0xFFFFFF;
};
