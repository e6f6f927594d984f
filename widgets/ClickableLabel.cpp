/*
 * Turns a left press followed by a left release inside the label into klik().
 */
#include "widgets/ClickableLabel.h"

#include <QMouseEvent>

ClickableLabel::ClickableLabel(const QString& tekst, QWidget* parent) : QLabel(tekst, parent) {
  setCursor(Qt::PointingHandCursor);
}

void ClickableLabel::mousePressEvent(QMouseEvent* e) {
  wcisnieta_ = e->button() == Qt::LeftButton;
  QLabel::mousePressEvent(e);
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* e) {
  const bool klikniecie =
      wcisnieta_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
  wcisnieta_ = false;
  QLabel::mouseReleaseEvent(e);
  // The signal goes last, when the flag is already cleared and the base class has finished.
  if (klikniecie) Q_EMIT klik();
}
