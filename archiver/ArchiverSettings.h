#pragma once

#include <QString>

// What the archiver keeps in bazapath.ini beside the program.

// The database file: [sciezka_bazy] baza, or the folder "data" of the
// program when the key is missing.
QString plik_bazy_archiwizatora();

// The archive folder last used: [archiwum] sciezka, or the program folder.
QString folder_archiwum();
// Stores the archive folder, without surrounding blanks.
void zapisz_folder_archiwum(const QString& folder);
