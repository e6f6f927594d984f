#pragma once

#include <QValidator>

// The text rules of an amount box, the same for typed and pasted text:
// digits and at most one decimal comma (a point becomes the comma), and
// where the box allows it one minus sign in front, so that the check on
// leaving the box can name a negative amount. Blanks around a pasted
// amount are dropped; any other text is refused as a whole.
class AmountValidator : public QValidator {
 public:
  AmountValidator(bool zMinusem, QObject* rodzic);

  State validate(QString& tekst, int& pozycja) const override;

 private:
  bool zMinusem_;
};
