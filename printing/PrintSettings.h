#pragma once

#include <QString>

// Reads the print settings the program holds for the whole run into the
// process-wide state: [wydruk] "rodzaj" gives RodzajWydruku and
// WydrukKolorowy (0 only for the fast black-and-white layout 0; a missing
// or non-numeric key reads as -999, a colour layout), "kratki" gives
// DrukujWKratkach.
void wczytaj_ustawienia_wydruku(const QString& ini);
