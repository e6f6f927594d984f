#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

// Whether a file of this name goes into an archive stored as it is: the
// formats that are compressed already.
bool bez_kompresji(const QString& nazwa_pliku);

// Writes a new ZIP archive holding one file under the entry name, compressed
// unless bez_kompresji() says otherwise, with the mode of a data file (see
// storage/FileWrite.h). An existing file of the archive's name is never
// replaced, and a failed write leaves no archive behind.
// Throws AppError with the ZIP writer's number and text.
void zapisz_zip(const QString& archiwum, const QString& plik, const QString& nazwa_wpisu);

// One file of an archive: where it is read from and its entry name.
struct ZipEntry {
  QString plik;
  QString nazwa;
};

// The same for several files, in order.
void zapisz_zip(const QString& archiwum, const std::vector<ZipEntry>& wpisy);

// The entry names of an archive. Throws AppError when it cannot be read.
std::vector<QString> wpisy_zip(const QString& archiwum);

// Writes the entry of the archive into a new file `cel`, with the mode of a
// data file. Before a byte is
// written the entry is refused when it is not an ordinary file (a link, a
// folder), is encrypted, or declares more than `limit` bytes or more than
// the disk has free; the reading stops as soon as the entry gives more
// bytes than it declares. Throws AppError (in Polish) when anything is
// wrong or the file cannot be written; no file is left then.
void wypakuj_zip(const QString& archiwum, const QString& nazwa_wpisu, const QString& cel, qint64 limit);

// The same entry read into memory, with the same checks.
QByteArray read_zip_entry(const QString& archiwum, const QString& nazwa_wpisu, qint64 limit);
