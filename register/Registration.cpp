#include "register/Registration.h"

#include "core/ScreenRegistry.h"
#include "register/AccountStatementWindow.h"

void zarejestruj_ekrany_rejestr() { ekrany::zarejestruj(QStringLiteral("WnMa"), &frmWnMa::otworz); }
