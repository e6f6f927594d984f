#pragma once

#include <QComboBox>

// The box "Domyślna waluta": free text with a list of the symbols of the
// currencies table, read anew from the table every time the list opens.
class PoleWaluty : public QComboBox {
  Q_OBJECT
 public:
  explicit PoleWaluty(QWidget* parent = nullptr);

  void showPopup() override;
};
