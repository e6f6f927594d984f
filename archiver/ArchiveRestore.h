#pragma once

#include <QDateTime>
#include <QString>

// What a restore from an archive did.
struct Przywrocenie {
  QString baza;        // the database file restored
  QString kopia_bazy;  // the database from before, kept beside it; empty when there was none
  bool ustawienia = false;
  QString kopia_ustawien;  // bazapath.ini from before, when the settings were restored
};

// Restores an archive made by archiwizuj while no program uses the
// database: the archive is checked first (its database must pass the
// engine's integrity check and be this program's), the current database is
// kept beside it as "przelewy_YYYYMMDD_HHMMSS.mdb" (with a journal a crashed
// program left), and the archived one takes its place. The archived
// settings replace bazapath.ini, kept likewise, except for the database
// folder, which stays the one used now. Throws AppError when anything is
// wrong; the database and the settings are then as they were.
Przywrocenie przywroc_z_archiwum(const QString& archiwum, const QString& plik_bazy, const QString& plik_ini,
                                 const QDateTime& teraz = QDateTime::currentDateTime());

// The report for the user.
QString opis_przywrocenia(const QString& archiwum, const Przywrocenie& p);
