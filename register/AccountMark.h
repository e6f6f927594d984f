#pragma once

#include <QString>

// The mark of a listed document whose recipient account fails the checks of
// a Polish account (domain/AccountCheck.h): the register and the reports show
// its row in red with this tooltip.
inline const QString kBlednyRachunek = QStringLiteral("Błędny numer rachunku");

// Whether the recipient account of a stored document is given and wrong. It
// comes in the parts of its table: check digits, sort code, account proper
// (a ZUS document keeps the check digits apart from the other 24 digits, or
// all 26 digits in the last part, which then counts alone). An account left
// empty is no error.
bool rachunek_bledny(const QString& lk, const QString& bank, const QString& rachunek);
