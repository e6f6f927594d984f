#include <QApplication>
#include <QTimer>

#include "apps/ProgramScreens.h"
#include "storage/AppState.h"
#include "app/ApplicationSetup.h"
#include "app/SplashWindow.h"
#include "widgets/ToolbarIcons.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Formulant"));
  przygotuj_aplikacje(app);
  QApplication::setWindowIcon(ikona_programu());

  zarejestruj_ekrany_programu();

  SplashWindow splash;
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
