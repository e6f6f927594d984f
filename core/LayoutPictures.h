#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

// Pictures of the bank transfer print layouts, shown by the options window:
// a sketch of the A4 sheet with its copies of the form where the layout puts
// them, in the layout's colours at their installation values.

// The file names of the pictures (in the folder img of the program).
QStringList pliki_obrazkow_ukladow();

// The picture of the named file; a null image for an unknown name.
QImage obrazek_ukladu(const QString& plik);

// Writes every picture as JPEG into the folder. Throws AppError.
void zapisz_obrazki_ukladow(const QString& katalog);
