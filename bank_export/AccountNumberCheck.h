#pragma once

#include <QString>

// Whether the text is a Polish account number (NRB) with correct check
// digits: exactly 26 digits once blanks, dashes and a leading "PL" are taken
// away, and the IBAN rule (the number moved behind "PL" and its check digits)
// leaves remainder 1 when divided by 97. Every export check of an account goes
// through this one function.
bool rachunek_nrb_poprawny(const QString& rachunek);
