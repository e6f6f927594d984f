#pragma once

#include <QWidget>

#include "domain/Contractor.h"
#include "contractors/ContractorPurpose.h"
#include "storage/SqlText.h"
#include "register/ReportRows.h"

class ReportListModel;
class DateField;
class QCheckBox;
class QPushButton;
class QToolButton;
class RowListView;
class ReportFilterFrame;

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

  // Show the own company and the recipient chosen with "Użyj".
  void przepisznas(const Contractor& firma);
  void przypisz_odbiorce(const Contractor& k);

  // "Pokaż !": checks the choices and the period, then lists the documents;
  // true when the list got rows.
  bool GetTitles();
  // The print button.
  void drukuj();
  // Opens the document of the list's row in its entry screen.
  void otworz_dokument(int wiersz);

  DateField* fromDate = nullptr;
  DateField* toDate = nullptr;
  ReportFilterFrame* NaszeKonta = nullptr;
  ReportFilterFrame* Odbiorca = nullptr;
  QCheckBox* withWorkingCopiesBox = nullptr;
  QPushButton* showButton = nullptr;
  RowListView* rowList = nullptr;
  QToolButton* Drukuj = nullptr;
  QToolButton* Kalkulator = nullptr;
  QPushButton* EksportCsv = nullptr;

 private:
  void wybierz(ContractorPurpose cel);

  ReportListModel* model_ = nullptr;
  // What the rows listed last were chosen by: their printout reads them
  // again and shows the period.
  ReportCriteria kryteria_;
};
