#pragma once

#include <QWidget>

#include "storage/SqlText.h"
#include "register/ReportRows.h"

class ListaRaportu;
class PoleDaty;
class QCheckBox;
class QPushButton;
class QToolButton;
class WidokListy;
class RamkaFiltru;

// The reports window "Raporty": the stored bank transfers, tax payments and
// ZUS payments of a period in one list, optionally only those of one own
// company and of one recipient, with or without the working copies. A
// double click opens a listed document in its entry screen; the print
// button prints the list as the landscape report.
class ReportsWindow : public QWidget {
  Q_OBJECT
 public:
  explicit ReportsWindow(QWidget* rodzic = nullptr);

  // The opener of the toolbar key "rap": one reports window at a time.
  static void otworz();

  // Receivers of the own company (caller mode 13) and of the recipient
  // (mode 14) chosen with "Użyj".
  void przepisznas();
  void przypisz_odbiorce();

  // "Pokaż !": checks the choices and the period, then lists the documents;
  // true when the list got rows.
  bool GetTitles();
  // The print button.
  void drukuj();
  // Opens the document of the list's row in its entry screen.
  void otworz_dokument(int wiersz);

  PoleDaty* Text1 = nullptr;
  PoleDaty* Text2 = nullptr;
  RamkaFiltru* NaszeKonta = nullptr;
  RamkaFiltru* Odbiorca = nullptr;
  QCheckBox* Check1 = nullptr;
  QPushButton* Command1 = nullptr;
  WidokListy* LvwDB = nullptr;
  QToolButton* Drukuj = nullptr;
  QToolButton* Kalkulator = nullptr;
  QPushButton* EksportCsv = nullptr;

 private:
  void wybierz(int tryb);

  ListaRaportu* model_ = nullptr;
  // What the rows listed last were chosen by: their printout reads them
  // again and shows the period.
  KryteriaRaportu kryteria_;
};
