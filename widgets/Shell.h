#pragma once

#include <QString>

// Hands a "mailto:" address to the desktop's mail program. The result is
// ignored: without a mail program nothing happens.
void wyslij_email(const QString& adres);

// The first desktop calculator found on the search path (gnome-calculator,
// kcalc, galculator, mate-calc, xcalc); empty when there is none.
QString znajdz_kalkulator();
// Starts that calculator on its own; without one nothing happens.
void uruchom_kalkulator();
