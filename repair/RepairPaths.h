#pragma once

#include <QString>

// The database file named by [sciezka_bazy] baza; a missing key reads as an
// empty folder.
QString plik_bazy_bazologu();

// The folder "tmp" of the program, which holds the working copies. It is not
// created by the tool.
QString katalog_roboczy();
