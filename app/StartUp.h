#pragma once

#include <QLocale>
#include <QString>

#include "storage/DatabaseCheck.h"
#include "storage/DatabaseServerSettings.h"

class Database;

// The decisions of the program's start, in the order the splash window takes
// them.

// First start after installation: when [sciezka_bazy] "2" reads 12, points
// "baza" at the program's own "dane" folder and writes "2" = 1, so that it
// happens once. True when it rewrote the file.
bool pierwsze_uruchomienie(const QString& ini, const QString& katalogProgramu);

// The warning about a decimal separator other than the comma in the
// settings the program formats numbers with; empty when it is the comma.
QString komunikat_separatora(const QLocale& ustawieniaRegionalne);

inline const QString kBrakPolaczeniaZBaza =
    QStringLiteral("Twój program nie ma połączenia z bazą danych - dokonaj konfiguracji");

enum class DatabaseState {
  Rejected,  // missing, unreadable, locked or not a database of this program
  Accepted,  // accepted, schema already up to date
  Upgraded,  // accepted, schema upgraded and the file opened again
};

// The database check: opens as baza_danych przelewy.mdb in the folder of
// [sciezka_bazy] "baza", or the server's database of [serwer_bazy] (see
// DatabaseServerSettings.h), checks its kind mark and brings its schema up
// to date. A server's database without any table is made Formulant's
// after the user's yes; one holding another program's tables is refused. A
// rejected database is left closed, so nothing is ever written to a
// database that is not ours. *powod says why a database was rejected and
// *opis the same in Polish, with what the user can do (for a server its
// own reason: unreachable, a wrong password, an empty or foreign database).
DatabaseState jak_tam_baza(const QString& ini, RejectionReason* powod = nullptr, QString* opis = nullptr);
