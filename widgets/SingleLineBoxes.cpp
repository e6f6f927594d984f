/*
 * An event filter on the whole application sees each box as it is shown and connects it to
 * wyprostuj, which flattens what the user pasted or dropped. The filter also measures a keyboard
 * paste before the box receives it. It returns false throughout, so no event is held back.
 */
#include "widgets/SingleLineBoxes.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QToolTip>

namespace {

const char* const kPodlaczone = "formulant_jeden_wiersz";

const QRegularExpression& lamania() {
  static const QRegularExpression l(QStringLiteral("[\\r\\n\\t]+"));
  return l;
}

// A paste longer than the room left in the box is cut by the box: it says so.
void powiedz_o_skroceniu(QLineEdit* pole) {
  QString wklejany = QGuiApplication::clipboard()->text();
  wklejany.replace(lamania(), QStringLiteral(" "));
  // Selected text will be replaced, so it counts as room: a limit of 35 with 30 characters, 10 of
  // them selected, leaves 15.
  const qsizetype miejsce = pole->maxLength() - (pole->text().size() - pole->selectedText().size());
  if (wklejany.size() <= miejsce) return;
  QToolTip::showText(pole->mapToGlobal(QPoint(0, pole->height())),
                     QStringLiteral("Pole mieści %1 znaków: wklejony tekst został skrócony.").arg(pole->maxLength()),
                     pole);
}

void wyprostuj(QLineEdit* pole, const QString& tekst) {
  if (!tekst.contains(lamania())) return;
  const int kursor = pole->cursorPosition();
  const QString przed = tekst.left(kursor);
  QString nowy = tekst;
  nowy.replace(lamania(), QStringLiteral(" "));
  pole->setText(nowy);
  // setText moves the cursor to the end, so its place is counted from the flattened text before
  // it: after "a\r\nb" it goes from 4 to 3.
  pole->setCursorPosition(QString(przed).replace(lamania(), QStringLiteral(" ")).size());
}

class JedenWiersz : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->matches(QKeySequence::Paste)) {
      if (auto* pole = qobject_cast<QLineEdit*>(o); pole && !pole->isReadOnly()) powiedz_o_skroceniu(pole);
    }
    if (e->type() == QEvent::Show) {
      auto* pole = qobject_cast<QLineEdit*>(o);
      // A box is shown many times, and the property keeps it from being connected twice.
      // textEdited stays silent on setText, so wyprostuj does not call itself.
      if (pole && !pole->property(kPodlaczone).toBool()) {
        pole->setProperty(kPodlaczone, true);
        QObject::connect(pole, &QLineEdit::textEdited, pole, [pole](const QString& t) { wyprostuj(pole, t); });
      }
    }
    return false;
  }
};

}  // namespace

void pola_jednowierszowe(QApplication& app) { app.installEventFilter(new JedenWiersz(&app)); }
