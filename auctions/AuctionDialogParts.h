#pragma once

#include <QString>

class QPushButton;
class QWidget;

// What the auction windows share in their look.

// Twips to pixels at the screen's 96 dots per inch.
constexpr int piksele(int twipy) { return twipy / 15; }

// A push button that Enter in a box of the dialog does not press.
QPushButton* przycisk_aukcji(const QString& tekst, const QString& nazwa, QWidget* rodzic);

// The windows' font, Verdana 8.25.
void ustaw_czcionke_aukcji(QWidget* okno);
