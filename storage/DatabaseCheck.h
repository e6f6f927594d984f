#pragma once

#include <QString>

class Database;

// Why the database of the settings was not taken at start.
enum class RejectionReason {
  None,          // taken
  NotFound,      // no such file
  ForeignFile,   // not a database of this program
  Busy,          // locked or busy: another program, or a tool rewriting it
  Unreadable,    // unreadable: no permission, damaged
  ReadOnly,      // can be read but not written
  NewerVersion,  // written by a newer version of the program
  Server,        // a server's database not taken: the server's own reason
};

// Opens the file as `db` and checks that it is a database of this program
// that this version can read and write. Anything but Brak leaves `db` closed,
// so nothing is ever written to a file that is not ours.
RejectionReason otworz_i_sprawdz(Database& db, const QString& plik);

// The reason in Polish, with what the user can do about it.
QString opis_odrzucenia(RejectionReason powod, const QString& plik);
