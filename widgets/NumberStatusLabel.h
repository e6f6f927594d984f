#pragma once

#include <QLabel>
#include <functional>

#include "domain/NumberDescription.h"

class QComboBox;
class QLineEdit;


// A small label beside the boxes of an account or an identifier that follows
// every keystroke: it only tells, it never stops typing. Placed by the screen
// in its layout; watches its boxes until they go.
class NumberStatusLabel : public QLabel {
  Q_OBJECT
 public:
  // An account in three boxes (check digits, bank number, account proper).
  static NumberStatusLabel* dla_konta(QLineEdit* lk, QLineEdit* bank, QLineEdit* rachunek, QWidget* rodzic);
  // A NIP, REGON or PESEL box with its check.
  static NumberStatusLabel* dla_identyfikatora(QLineEdit* pole, NumberError (*sprawdz)(QStringView),
                                               QWidget* rodzic);

  // Any other description, read again whenever a watched box or list
  // changes.
  static NumberStatusLabel* dla_opisu(std::function<NumberDescription()> opis, QWidget* rodzic);

  bool blad() const { return blad_; }
  // Reads the boxes again (done on every change of their text).
  void odswiez();
  void obserwuj(QLineEdit* pole);
  void obserwuj(QComboBox* lista);

 private:
  NumberStatusLabel(std::function<NumberDescription()> opis, QWidget* rodzic);

  std::function<NumberDescription()> opis_;
  bool blad_ = false;
};
