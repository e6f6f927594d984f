/*
 * Gives the "Baza" menu item's key its window, opened through ekrany.
 */
#include "app/Registration.h"

#include "app/DatabaseFolderWindow.h"
#include "widgets/ScreenRegistry.h"

void zarejestruj_ekrany_core() {
  ekrany::zarejestruj(QStringLiteral("baza"), [] { DatabaseFolderWindow::pokaz(); });
}
