#pragma once

#include <QImage>
#include <QString>

// Pictures the program draws itself (the toolbar's), kept once drawn in a
// file in the user's cache folder, one folder per program version, so a
// later start reads them instead of drawing them again. The files hold the
// image's own pixels (premultiplied ARGB), so a picture read back is the
// very one drawn.
namespace pamiec_obrazow {

// The picture of the name at the size in pixels (width and height); a null
// image when there is none stored or it cannot be read.
QImage wczytaj(const QString& nazwa, int bok);

// Stores the picture (square, of that size) for later starts; a failure
// only means it is drawn again next time.
void zapisz(const QString& nazwa, const QImage& obraz);

}  // namespace pamiec_obrazow
