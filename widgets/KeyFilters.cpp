/*
 * Passes each typed character through a filter function before the line edit handles the key. The
 * filter may leave the code as it is, replace it, or set it to 0 to drop the key.
 */
#include "widgets/KeyFilters.h"

#include <QKeyEvent>
#include <QLineEdit>

#include "widgets/AmountValidator.h"
#include "domain/TextUtils.h"

KeyFilter::KeyFilter(Filter filtr, QObject* parent) : QObject(parent), filtr_(filtr) {}

bool KeyFilter::eventFilter(QObject* obj, QEvent* ev) {
  if (ev->type() != QEvent::KeyPress) return false;
  auto* key = static_cast<QKeyEvent*>(ev);
  const QString text = key->text();
  if (text.size() != 1 || !text[0].isPrint() ||
      (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
    return false;
  }
  int kod = text[0].unicode();
  const int przed = kod;
  filtr_(kod);
  // An unchanged key takes the edit's normal path. Otherwise the key press is swallowed and the
  // replacement goes in through insert(), which overwrites the selection and respects the
  // validator.
  if (kod == przed) return false;
  if (kod != 0) {
    if (auto* edit = qobject_cast<QLineEdit*>(obj)) edit->insert(QString(QChar(kod)));
  }
  return true;
}

void dodaj_filtr_kwoty(QLineEdit* edit, bool zMinusem) {
  edit->installEventFilter(new KeyFilter(zMinusem ? filtr_kwoty_ze_znakiem : filtr_kwoty, edit));
  edit->setValidator(new AmountValidator(zMinusem, edit));
}

void dodaj_filtr_cyfr(QLineEdit* edit) { edit->installEventFilter(new KeyFilter(filtr_cyfr, edit)); }
