#include "bank/Registration.h"

#include "bank/CurrenciesWindow.h"
#include "core/ScreenRegistry.h"

void zarejestruj_ekrany_bank() { ekrany::zarejestruj(QStringLiteral("waluty"), &frmWaluty::otworz); }
