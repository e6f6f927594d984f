/*
 * Calls the screen registration of eight subsystems, one after another. A subsystem whose call is
 * absent here has no screens registered by this function, so a new one needs its own line.
 */
#include "apps/ProgramScreens.h"

#include "auctions/Registration.h"
#include "bank/Registration.h"
#include "collective/Registration.h"
#include "contractors/Registration.h"
#include "app/Registration.h"
#include "options/Registration.h"
#include "register/Registration.h"
#include "zus_tax/Registration.h"

void zarejestruj_ekrany_programu() {
  zarejestruj_ekrany_core();
  zarejestruj_ekrany_bank();
  zarejestruj_ekrany_kontrahenci();
  zarejestruj_ekrany_aukcje();
  zarejestruj_ekrany_opcje();
  zarejestruj_ekrany_zus_tax();
  zarejestruj_ekrany_rejestr();
  zarejestruj_ekrany_zbiorcze();
}
