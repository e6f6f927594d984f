#include "options/CurrencyBox.h"

#include "bank/Currencies.h"

PoleWaluty::PoleWaluty(QWidget* parent) : QComboBox(parent) {
  setEditable(true);
  setInsertPolicy(QComboBox::NoInsert);
}

void PoleWaluty::showPopup() {
  // The typed text stays: a symbol missing from the table can be stored.
  const QString tekst = currentText();
  clear();
  for (const Waluta& w : Currencies().edytuj_waluty()) addItem(w.symbol);
  setCurrentIndex(-1);
  setEditText(tekst);
  QComboBox::showPopup();
}
