#include "collective/Registration.h"

#include "collective/frmZbiorowkaCykl.h"
#include "core/ScreenRegistry.h"

void zarejestruj_ekrany_zbiorcze() { ekrany::zarejestruj(QStringLiteral("cykl"), &frmZbiorowkaCykl::otworz); }
