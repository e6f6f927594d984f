#pragma once

#include <QString>

class Database;

// Why the database of the settings was not taken at start.
enum class PowodOdrzucenia {
  Brak,            // taken
  NieZnaleziona,   // no such file
  ObcyPlik,        // not a database of this program
  Zajeta,          // locked or busy: another program, or a tool rewriting it
  Nieczytelna,     // unreadable: no permission, damaged
  TylkoDoOdczytu,  // can be read but not written
  NowszaWersja,    // written by a newer version of the program
  Serwer,          // a server's database not taken: the server's own reason
};

// Opens the file as `db` and checks that it is a database of this program
// that this version can read and write. Anything but Brak leaves `db` closed,
// so nothing is ever written to a file that is not ours.
PowodOdrzucenia otworz_i_sprawdz(Database& db, const QString& plik);

// The reason in Polish, with what the user can do about it.
QString opis_odrzucenia(PowodOdrzucenia powod, const QString& plik);
