#pragma once

#include <QString>

// Whether a file of this name goes into an archive stored as it is: the
// formats that are compressed already.
bool bez_kompresji(const QString& nazwa_pliku);

// Writes a new ZIP archive holding one file under the entry name, compressed
// unless bez_kompresji() says otherwise. An existing file of the archive's
// name is never replaced, and a failed write leaves no archive behind.
// Throws AppError with the ZIP writer's number and text.
void zapisz_zip(const QString& archiwum, const QString& plik, const QString& nazwa_wpisu);
