#pragma once

#include <QDate>
#include <QString>

#include "domain/BankList.h"

class VatWhiteList;

// The two lists the user loads from "Ustawienia", each from a file chosen
// there; both tell in a message what they read or why they read nothing.

// "Lista banków…": the central bank's register of sort codes, kept beside the
// program (in `katalogProgramu`) for the next starts.
void importuj_liste_bankow(const QString& plikRejestru, const QString& katalogProgramu);

// "Biała lista…": the VAT white list's flat file of a day (the 7z archive as
// the Ministry ships it, or the JSON file in it); a file older than `dzis` is
// loaded with a warning, since it answers only for its own day.
void wczytaj_biala_liste(const QString& plik, const QDate& dzis);

// What each of the two asks for, where the user gets the file, and the date
// of the list in use; shown before the file is chosen.
QString opis_listy_bankow(const BankList& wUzyciu);
QString opis_bialej_listy(const VatWhiteList* wUzyciu, const QDate& dzis);
