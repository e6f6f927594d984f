#include "options/Registration.h"

#include "widgets/ScreenRegistry.h"
#include "options/OptionsWindow.h"

void zarejestruj_ekrany_opcje() {
  ekrany::zarejestruj(QStringLiteral("opcje"), [] { OptionsWindow::otworz(); });
}
