#pragma once

#include <QString>
#include <QtGlobal>

// Lays out a program folder: bazapath.ini with every setting at its first
// value, dane/przelewy.mdb with the full schema and the folder tmp. What is
// already there (the settings file, the database) is left untouched. The
// pictures of the print layouts in img come from the printing code, which
// the installation runs after this.
// Throws AppError when the folder cannot be prepared.
void przygotuj_folder_programu(const QString& katalog);

// The first contents of bazapath.ini for a program in the given folder.
QString domyslne_ustawienia(const QString& katalog);

// The print colours a fresh installation starts with (red + 256 * green +
// 65536 * blue).
namespace kolory_poczatkowe {
constexpr qint64 szare_wypelnienie = 14737632;     // 224,224,224
constexpr qint64 szara_linia = 8421504;            // 128,128,128
constexpr qint64 czerwone_wypelnienie = 14474495;  // 255,220,220
constexpr qint64 czerwona_linia = 204;             // 204,0,0
}  // namespace kolory_poczatkowe
