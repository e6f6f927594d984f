#pragma once

#include <QString>

// The text of a calibration box after one click of its arrow: 0,1 added
// (up) or taken away (down), computed in decimal so that no binary rounding
// creeps in, and written with the decimal comma and no trailing zeros
// ("1,9" up gives "2"). A text that is not a decimal number (a comma or a
// dot may separate the decimals) comes back unchanged.
QString krok_strzalki(const QString& tekst, bool wGore);
