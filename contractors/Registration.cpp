#include "contractors/Registration.h"

#include "contractors/ContractorListWindow.h"
#include "widgets/ScreenRegistry.h"

void zarejestruj_ekrany_kontrahenci() {
  ekrany::zarejestruj_kartoteke(&ContractorListWindow::otworz);
  ekrany::zarejestruj(QStringLiteral("kontrachenci"), [] { ekrany::otworz_kartoteke(1, false); });
  ekrany::zarejestruj(QStringLiteral("my"), [] { ekrany::otworz_kartoteke(2, false); });
}
