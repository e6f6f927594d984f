#include "core/SingleLineBoxes.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QRegularExpression>

namespace {

const char* const kPodlaczone = "formulant_jeden_wiersz";

void wyprostuj(QLineEdit* pole, const QString& tekst) {
  static const QRegularExpression lamania(QStringLiteral("[\\r\\n\\t]+"));
  if (!tekst.contains(lamania)) return;
  const int kursor = pole->cursorPosition();
  const QString przed = tekst.left(kursor);
  QString nowy = tekst;
  nowy.replace(lamania, QStringLiteral(" "));
  pole->setText(nowy);
  pole->setCursorPosition(QString(przed).replace(lamania, QStringLiteral(" ")).size());
}

class JedenWiersz : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Show) {
      auto* pole = qobject_cast<QLineEdit*>(o);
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
