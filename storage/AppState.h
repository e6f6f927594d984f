#pragma once

#include <QDate>
#include <QString>

#include "storage/Database.h"

// The state every subsystem of the main program shares, kept in one object
// so that a test can start from a clean slate with resetuj_stan(). What one
// subsystem alone needs lives in its own folder (see storage/SubsystemState.h).
struct AppState {
  // The one connection every screen and record works through.
  Database baza_danych;
  QString katalog_bazy;
  QString plik_bazy;

  // The folder of the program and of bazapath.ini; empty means the folder
  // of the executable.
  QString katalog_programu;

  // Today's date at the moment the main window loaded.
  QDate data_startu;

  // Print settings held for the whole run (replaced by the options screen).
  int RodzajWydruku = 0;
  int WydrukKolorowy = 1;
  int DrukujWKratkach = 0;

  // The table the incoming payment dialog stores into: 0 kartotekawplywy
  // (the statement's credits), 1 kartoteka (its debits).
  int jakie_wplywy = 0;
};

AppState& stan();
// Drops the whole state (closing the database) and the state of every
// subsystem, and starts afresh.
void resetuj_stan();

// The program folder, and bazapath.ini inside it.
QString katalog_programu();
QString sciezka_ini();
