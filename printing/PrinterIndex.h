#pragma once

#include <QString>

// Checks [domyslna_drukarka] numer against the number of installed printers:
// false without printers; false and the index reset to "0" when it points
// past the last printer; true otherwise (a negative index passes).
bool sprawdz_numer_drukarki(int liczbaDrukarek, const QString& plikIni);
// The same against the printers the printing service lists now.
bool sprawdz_numer_drukarki();
