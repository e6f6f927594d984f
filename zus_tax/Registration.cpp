#include "zus_tax/Registration.h"

#include "core/ScreenRegistry.h"
#include "zus_tax/ZusRecord.h"
#include "zus_tax/frmWystawZus.h"

void zarejestruj_ekrany_zus_tax() {
  ekrany::zarejestruj(QStringLiteral("newzus"), [] { frmWystawZus::otworz(); });
  zarejestruj_pokaz_zus([] { frmWystawZus::otworz()->wypelnij_z_kartoteki(); });
}
