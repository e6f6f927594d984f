#pragma once

#include <QDate>
#include <QString>

// The two lists the user loads from "Ustawienia", each from a file chosen
// there; both tell in a message what they read or why they read nothing.

// "Lista banków…": the central bank's register of sort codes, kept beside the
// program (in `katalogProgramu`) for the next starts.
void importuj_liste_bankow(const QString& plikRejestru, const QString& katalogProgramu);

// "Biała lista…": the VAT white list's flat file of a day (the unpacked JSON
// file); a file older than `dzis` is loaded with a warning, since it answers
// only for its own day.
void wczytaj_biala_liste(const QString& plik, const QDate& dzis);
