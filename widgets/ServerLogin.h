#pragma once

#include <QString>

#include "storage/DatabaseServerSettings.h"

class Database;

// Connects to the server's database; when the server wants a password the
// user's password file does not give, asks for it (held in memory only).
// False when it fails, with the server's reason in *powod (empty when the
// user gave no password).
bool polacz_z_serwerem(Database& db, const DatabaseServer& serwer, QString* powod);
// The same, showing the reason of a failure.
bool polacz_z_serwerem(Database& db, const DatabaseServer& serwer);
// Whether a failed connection wants a password.
bool brak_hasla(const QString& blad);
