/*
 * Runs a handler when a widget loses focus, through an event filter that is a child of that widget
 * and so is deleted with it. The filter does not consume the event, so the widget still handles
 * its own focus loss.
 */
#include "widgets/FocusLeave.h"

#include <QEvent>
#include <QFocusEvent>
#include <QWidget>

namespace {

class Opuszczenie : public QObject {
 public:
  Opuszczenie(std::function<void()> obsluga, QObject* rodzic)
      : QObject(rodzic), obsluga_(std::move(obsluga)) {}

 protected:
  bool eventFilter(QObject*, QEvent* ev) override {
    if (ev->type() != QEvent::FocusOut) return false;
    const Qt::FocusReason powod = static_cast<QFocusEvent*>(ev)->reason();
    if (powod == Qt::ActiveWindowFocusReason || powod == Qt::PopupFocusReason) return false;
    obsluga_();
    return false;
  }

 private:
  std::function<void()> obsluga_;
};

}  // namespace

void przy_opuszczeniu(QWidget* pole, std::function<void()> obsluga) {
  pole->installEventFilter(new Opuszczenie(std::move(obsluga), pole));
}
