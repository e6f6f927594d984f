#pragma once

#include <QString>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QToolButton;
class QWidget;

// Building blocks of the ZUS and tax payment screens.

// A text field of at most `maks` characters, of a fixed width when given.
QLineEdit* pole(QWidget* rodzic, const char* nazwa, int maks, int szerokosc = 0);
// A field the user never sees.
QLineEdit* ukryte(QWidget* rodzic, const char* nazwa, int maks = 32767);
// A choice list the user cannot type into.
QComboBox* lista(QWidget* rodzic, const char* nazwa);
// The caption of a field (its buddy).
QLabel* etykieta(const QString& tekst, QWidget* dla);

// Shows a new screen in a frame of the main window at its top left corner.
void pokaz_w_lewym_rogu(QWidget* ekran);

// The date, mode, option and command controls both payment screens have:
// "Data" with its field and calendar button, "Przelew"/"Wpłata", "W
// kratkach", "Do Bufora" with its print box (captioned `iDrukuj`), and the
// template, calculator and print buttons.
struct FormWidgets {
  QCheckBox* printDateBox;
  QLineEdit* dateBox;
  QToolButton* calendarButton;
  QRadioButton* transferOption;
  QRadioButton* depositOption;
  QCheckBox* boxedPrintBox;
  QCheckBox* workingCopyBox;
  QCheckBox* alsoPrintBox;
  QToolButton* cyclicButton;
  QToolButton* calculatorButton;
  QToolButton* printButton;
};
FormWidgets utworz_kontrolki_dokumentu(QWidget* ekran, const QString& iDrukuj, int szerokoscDaty);
