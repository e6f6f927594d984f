#pragma once

#include <QDate>
#include <QString>
#include <vector>

// The form symbols of tax payments ("Symbol formularza") and where each is
// paid: to the payer's tax micro-account or to the account of the tax
// office. The list is data of its date; a later change of the rules is a
// new list with a new date.

struct SymbolFormularza {
  QString symbol;
  bool mikrorachunek;
};

// The day from which the list holds.
QDate symbole_formularzy_od();

// The symbols in the order the screen offers them.
const std::vector<SymbolFormularza>& symbole_formularzy();

// Whether a payment of the form symbol goes to the micro-account (blanks
// around it and letter case do not count). A symbol not in the list (an
// older one, or typed) goes to the office's account.
bool na_mikrorachunek(const QString& symbol);
