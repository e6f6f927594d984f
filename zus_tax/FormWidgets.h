#pragma once

#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;
class QWidget;

// Building blocks of the ZUS and tax payment screens.

// The hourglass for the length of a command.
struct Klepsydra {
  Klepsydra();
  ~Klepsydra();
  Klepsydra(const Klepsydra&) = delete;
  Klepsydra& operator=(const Klepsydra&) = delete;
};

// A text field of at most `maks` characters, of a fixed width when given.
QLineEdit* pole(QWidget* rodzic, const char* nazwa, int maks, int szerokosc = 0);
// A field the user never sees.
QLineEdit* ukryte(QWidget* rodzic, const char* nazwa, int maks = 32767);
// A square tool button with a toolbar icon and a tooltip.
QToolButton* przycisk(QWidget* rodzic, const char* nazwa, const QString& ikona, const QString& podpowiedz,
                      int rozmiar = 36);
// A choice list the user cannot type into.
QComboBox* lista(QWidget* rodzic, const char* nazwa);
// The caption of a field (its buddy).
QLabel* etykieta(const QString& tekst, QWidget* dla);
