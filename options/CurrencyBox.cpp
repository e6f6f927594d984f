#include "options/CurrencyBox.h"

#include "bank/Currencies.h"

CurrencyBox::CurrencyBox(QWidget* parent) : QComboBox(parent) {
  setEditable(true);
  setInsertPolicy(QComboBox::NoInsert);
}

void CurrencyBox::showPopup() {
  // The typed text stays: a symbol missing from the table can be stored.
  const QString tekst = currentText();
  clear();
  for (const Currency& w : Currencies().edytuj_waluty()) addItem(w.symbol);
  setCurrentIndex(-1);
  setEditText(tekst);
  QComboBox::showPopup();
}
