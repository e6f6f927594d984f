/*
 * Builds the two paths the repair works with, from the ini setting and the program's folder.
 */
#include "repair/RepairPaths.h"

#include "storage/AppState.h"
#include "storage/IniFile.h"

QString plik_bazy_bazologu() {
  return czytaj_ini(QStringLiteral("sciezka_bazy"), QStringLiteral("baza"), sciezka_ini(), QString()) +
         QStringLiteral("/przelewy.mdb");
}

QString katalog_roboczy() { return katalog_programu() + QStringLiteral("/tmp"); }
