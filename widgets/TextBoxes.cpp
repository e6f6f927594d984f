/*
 * Remembers each box's typing limit in a property, because wpisz may raise maxLength: with a limit
 * of 35, a 50-character text sets 50, and a later short one brings 35 back.
 */
#include "widgets/TextBoxes.h"

#include <QLineEdit>
#include <QVariant>

namespace {
const char* const kLimit = "limit_wpisywania";
}

QLineEdit* pole_tekstowe(const char* nazwa, int znaki, QWidget* rodzic) {
  auto* p = new QLineEdit(rodzic);
  p->setObjectName(QLatin1String(nazwa));
  p->setMaxLength(znaki);
  p->setProperty(kLimit, znaki);
  return p;
}

void wpisz(QLineEdit* pole, const QString& tekst) {
  const QVariant limit = pole->property(kLimit);
  const int znaki = limit.isValid() ? limit.toInt() : pole->maxLength();
  pole->setMaxLength(qMax(znaki, static_cast<int>(tekst.size())));
  pole->setText(tekst);
  // A text longer than the box shows its beginning.
  pole->setCursorPosition(0);
}
