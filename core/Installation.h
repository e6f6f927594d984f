#pragma once

#include <QString>

// Lays out a program folder: bazapath.ini with every setting at its first
// value, dane/przelewy.mdb with the full schema, and the folders tmp and img.
// What is already there (the settings file, the database) is left untouched.
// Throws AppError when the folder cannot be prepared.
void przygotuj_folder_programu(const QString& katalog);

// The first contents of bazapath.ini for a program in the given folder.
QString domyslne_ustawienia(const QString& katalog);
