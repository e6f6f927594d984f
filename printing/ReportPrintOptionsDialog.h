#pragma once

#include <QDialog>

class QComboBox;
class QListWidget;
class QPushButton;
class QRadioButton;

// "Opcje Wydruku": the kind of report printout and which records it takes.
// It is application-modal, so the main window takes no input while it is
// open. "Drukuj" closes it accepted with the choice readable, "Anuluj"
// closes it rejected.
class ReportPrintOptionsDialog : public QDialog {
  Q_OBJECT
 public:
  explicit ReportPrintOptionsDialog(QWidget* rodzic = nullptr);

  // "Bieżący" for fewer than two selected rows, "Zaznaczone" otherwise.
  void inicjuj_raporty(int IleZaznaczonych);

  // 0 "Raporty - zestawienie przelewów", 1 "Drukowanie Seryjne przelewów".
  int rodzaj() const;
  // 0 "Bieżący", 1 "Zaznaczone", 2 "Wszystkie".
  int zakres() const;

  QComboBox* rodzajWydruku = nullptr;
  QListWidget* lista = nullptr;
  QRadioButton* biezacy = nullptr;
  QRadioButton* zaznaczone = nullptr;
  QRadioButton* wszystkie = nullptr;
  QPushButton* drukuj = nullptr;
  QPushButton* anuluj = nullptr;
};
