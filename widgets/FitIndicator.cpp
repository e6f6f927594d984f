/*
 * Lays a length counter over the right end of a line edit, as its child. Each text change reruns
 * odswiez, which asks the callback for the room, restyles the label and reserves a margin for it;
 * a resize of the box only moves the label. A change of the room alone raises no signal here, so
 * the code that changes it has to call odswiez.
 */
#include "widgets/FitIndicator.h"

#include <QEvent>
#include <QLineEdit>

FitIndicator::FitIndicator(QLineEdit* pole, std::function<int()> miejsce)
    : QLabel(pole), pole_(pole), miejsce_(std::move(miejsce)) {
  setObjectName(pole->objectName() + QStringLiteral("_miejsce"));
  QFont f = font();
  f.setPointSizeF(f.pointSizeF() * 0.75);
  setFont(f);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  pole->installEventFilter(this);
  connect(pole, &QLineEdit::textChanged, this, &FitIndicator::odswiez);
  odswiez();
}

bool FitIndicator::za_dlugi() const {
  const int miejsce = miejsce_ ? miejsce_() : 0;
  return miejsce > 0 && pole_->text().size() > miejsce;
}

void FitIndicator::odswiez() {
  const int miejsce = miejsce_ ? miejsce_() : 0;
  if (miejsce < 1) {
    hide();
    pole_->setTextMargins(0, 0, 0, 0);
    return;
  }
  setText(QStringLiteral("%1/%2").arg(pole_->text().size()).arg(miejsce));
  setStyleSheet(za_dlugi() ? QStringLiteral("color: #c00000; font-weight: bold;")
                           : QStringLiteral("color: gray;"));
  setToolTip(za_dlugi() ? QStringLiteral("Wydruk zmieści tylko %1 znaków tego pola").arg(miejsce)
                        : QStringLiteral("Tekst mieści się w wierszu formularza"));
  // The label must take its new size first, because the margin and the position are both computed
  // from width().
  adjustSize();
  pole_->setTextMargins(0, 0, width() + 4, 0);
  ustaw_polozenie();
  show();
}

bool FitIndicator::eventFilter(QObject* obj, QEvent* ev) {
  if (obj == pole_ && ev->type() == QEvent::Resize) ustaw_polozenie();
  return false;
}

void FitIndicator::ustaw_polozenie() { move(pole_->width() - width() - 4, (pole_->height() - height()) / 2); }
