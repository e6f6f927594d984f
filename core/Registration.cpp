#include "core/Registration.h"

#include "core/DatabaseFolderWindow.h"
#include "core/ScreenRegistry.h"

void zarejestruj_ekrany_core() {
  ekrany::zarejestruj(QStringLiteral("baza"), [] { DatabaseFolderWindow::pokaz(); });
}
