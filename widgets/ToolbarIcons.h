#pragma once

#include <QIcon>
#include <QImage>
#include <QString>

// The pictures of the main window's toolbar keys ("new", "newzus", ...,
// "koniec") and of the picture buttons of the entry screens ("drukuj",
// "kalkulator", "kalendarz") and the register's group images ("close",
// "open"), drawn in one flat style; an empty icon for an unknown key.
QIcon ikona_paska(const QString& klucz);

// The program's own picture (window icon, splash and about window).
QIcon ikona_programu();

// One picture of the key at the size in pixels, for files (the desktop's
// menu icons); a null image for an unknown key. "archiwizator" and
// "bazolog" are the companion programs' pictures.
QImage obraz_ikony(const QString& klucz, int rozmiar);
