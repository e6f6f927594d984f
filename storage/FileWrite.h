#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>
#include <functional>

class QIODevice;

// Files of a person's money (the database, its copies and archives, bank
// files, exported lists and printouts) are written whole or not at all and
// are readable by their owner only. A folder shared by a group has the
// set-group-ID bit (chmod 2770): files made in it are the group's as well.

// The mode of a data file made in the folder: owner read and write, and
// group read and write in a folder with the set-group-ID bit.
QFileDevice::Permissions uprawnienia_pliku_danych(const QString& folder);

// Gives an existing data file the mode above (used for files another
// library creates); false when the mode cannot be set.
bool ustaw_uprawnienia_pliku_danych(const QString& plik);

// Makes a new empty data file with that mode, for a library that then
// writes into it (the database engine, whose journal takes the mode of its
// database); false with the Polish reason, also when the file exists.
bool utworz_plik_danych(const QString& plik, QString* blad);

// The Polish message for a file that could not be written, from the system's
// text of the error (a full disk, a file larger than allowed, a missing
// folder, no right to write are named in Polish).
QString opis_bledu_zapisu(const QString& plik, const QString& powod);

// Writes the file under a temporary name in its folder with the mode of a
// data file, flushes it to the disk and only then renames it over `plik`.
// `pisz` writes the contents and returns false when it could not. On any
// failure nothing is left under either name and *blad holds the Polish
// reason.
bool zapisz_plik(const QString& plik, const std::function<bool(QIODevice&)>& pisz, QString* blad);
bool zapisz_plik(const QString& plik, const QByteArray& tresc, QString* blad);
