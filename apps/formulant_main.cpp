#include <QApplication>
#include <QTimer>

#include "auctions/Registration.h"
#include "bank/Registration.h"
#include "collective/Registration.h"
#include "contractors/Registration.h"
#include "core/AppState.h"
#include "core/ApplicationSetup.h"
#include "core/Registration.h"
#include "core/SplashWindow.h"
#include "core/ToolbarIcons.h"
#include "options/Registration.h"
#include "register/Registration.h"
#include "zus_tax/Registration.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Formulant"));
  przygotuj_aplikacje(app);
  QApplication::setWindowIcon(ikona_programu());

  zarejestruj_ekrany_core();
  zarejestruj_ekrany_bank();
  zarejestruj_ekrany_kontrahenci();
  zarejestruj_ekrany_aukcje();
  zarejestruj_ekrany_opcje();
  zarejestruj_ekrany_zus_tax();
  zarejestruj_ekrany_rejestr();
  zarejestruj_ekrany_zbiorcze();

  frmSplash splash;
  splash.start();
  // For measuring the start-up (scripts/benchmarks.sh): the main window opens
  // as soon as the database is accepted, and the program ends once the
  // window is up.
  if (qEnvironmentVariableIsSet("FORMULANT_ZAKONCZ_PO_STARCIE")) {
    if (splash.przekazanie_odliczane()) splash.wejdz();
    QTimer::singleShot(0, &app, [&splash] { QCoreApplication::exit(splash.glowne() ? 0 : 1); });
  }
  const int wynik = app.exec();
  // However the program ended, the database is released while Qt still runs.
  stan().baza_danych.close();
  return wynik;
}
