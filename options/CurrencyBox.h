#pragma once

#include <QComboBox>

// The box "Domyślna waluta": free text with a list of the symbols of the
// currencies table, read anew from the table every time the list opens.
class CurrencyBox : public QComboBox {
  Q_OBJECT
 public:
  explicit CurrencyBox(QWidget* parent = nullptr);

  void showPopup() override;
};
