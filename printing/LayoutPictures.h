#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

// Pictures of the bank transfer print layouts, shown by the options window
// beside the layout list. Each is the sheet of its layout as the full form
// prints it (the print dispatcher's placement and the form's own drawing),
// filled in with a sample transfer, at the settings of a fresh installation,
// scaled down to the options window's picture box.

// The area of the options window's picture box: a landscape sheet fills it,
// a portrait sheet fills its height.
inline constexpr QSize kObszarObrazkaUkladu(158, 112);

// The file names of the pictures (in the folder img of the program).
QStringList pliki_obrazkow_ukladow();

// The picture of the named file; a null image for an unknown name. Throws
// AppError when the form reports a failure while drawing. The process-wide
// print state is left as it was.
QImage obrazek_ukladu(const QString& plik);

// Writes every picture as JPEG into the folder (created when missing).
// Throws AppError.
void zapisz_obrazki_ukladow(const QString& katalog);
