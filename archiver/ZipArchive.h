#pragma once

#include <QString>
#include <vector>

// Whether a file of this name goes into an archive stored as it is: the
// formats that are compressed already.
bool bez_kompresji(const QString& nazwa_pliku);

// Writes a new ZIP archive holding one file under the entry name, compressed
// unless bez_kompresji() says otherwise, with the mode of a data file (see
// core/FileWrite.h). An existing file of the archive's name is never
// replaced, and a failed write leaves no archive behind.
// Throws AppError with the ZIP writer's number and text.
void zapisz_zip(const QString& archiwum, const QString& plik, const QString& nazwa_wpisu);

// One file of an archive: where it is read from and its entry name.
struct WpisZip {
  QString plik;
  QString nazwa;
};

// The same for several files, in order.
void zapisz_zip(const QString& archiwum, const std::vector<WpisZip>& wpisy);

// The entry names of an archive. Throws AppError when it cannot be read.
std::vector<QString> wpisy_zip(const QString& archiwum);

// Writes the entry of the archive into a new file `cel`, with the mode of a
// data file. Throws AppError
// when the archive or the entry cannot be read or the file written; no file
// is left then.
void wypakuj_zip(const QString& archiwum, const QString& nazwa_wpisu, const QString& cel);
