#pragma once

#include <QDate>
#include <QString>

class QRandomGenerator;

// A folder with the path separator at its end, added when it is missing.
QString z_separatorem(const QString& folder);

// The database file in a folder named in the settings: blanks around the
// folder do not count.
QString plik_bazy_w_folderze(const QString& folder);

// The full name of a new archive in the folder: the day as YYYYMMDD, "_",
// four digits each drawn from 0 to 8, ".zip".
QString nazwa_archiwum(const QString& folder, const QDate& dzien, QRandomGenerator& los);

// Whether an entry name of an archive would lead outside the folder it is
// unpacked into: an absolute path (also a drive or a share of Windows) or
// a step up "..".
bool leaves_folder(const QString& entry_name);
