#pragma once

#include <QString>

class QLineEdit;
class QWidget;

// A text box named `nazwa` whose typing stops at `znaki` characters.
QLineEdit* pole_tekstowe(const char* nazwa, int znaki, QWidget* rodzic);
// Fills such a box from the files or the buffers. A text longer than the
// typing limit is kept whole, so what is stored or printed from the box is
// what the file holds.
void wpisz(QLineEdit* pole, const QString& tekst);
