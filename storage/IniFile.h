#pragma once

#include <QString>

// Access to bazapath.ini with the rules of the classic profile functions:
// section and key names match without regard to case and surrounding blanks,
// values are cut to 254 characters, a missing section or key gives the
// default ("-999" for the main program). The parsed file stays in memory
// and is read again as soon as it changes: a write of zapisz_ini, or
// another program or station putting a new file in its place or writing
// into it.
inline const QString kBrakKlucza = QStringLiteral("-999");

QString czytaj_ini(const QString& sekcja, const QString& klucz, const QString& plik,
                   const QString& domyslna = kBrakKlucza);

// Writes one value at once. The file is replaced atomically (a new file is
// written and renamed over the old one); other lines and comments stay, and
// the file keeps its encoding (Windows-1250 files stay Windows-1250). False
// when the file could not be read or replaced; it is then left as it was.
bool zapisz_ini(const QString& sekcja, const QString& klucz, const QString& wartosc, const QString& plik);

// What the user is told when settings could not be written to the file.
QString tekst_nieudanego_zapisu_ini(const QString& plik);
