#pragma once

#include <QObject>

class QLineEdit;

// Ready key filters for line edits: typed characters go through filtr_kwoty
// or filtr_cyfr. Only printable characters are filtered, so editing and
// navigation keys, shortcuts and the clipboard keep working.
class KeyFilter : public QObject {
  Q_OBJECT
 public:
  using Filter = void (*)(int&);
  KeyFilter(Filter filtr, QObject* parent);

 protected:
  bool eventFilter(QObject* obj, QEvent* ev) override;

 private:
  Filter filtr_;
};

// Installs the amount filter on the edit (owned by the edit) and the amount
// rules for its whole text (AmountValidator), so a pasted text meets the
// same rules as a typed one; with zMinusem a leading minus passes too.
void dodaj_filtr_kwoty(QLineEdit* edit, bool zMinusem = false);
// Installs the digit filter on the edit (owned by the edit).
void dodaj_filtr_cyfr(QLineEdit* edit);
