#pragma once

#include <QWidget>
#include <memory>

#include "domain/Contractor.h"

class DocumentListModel;
class DateField;
class QComboBox;
class QLineEdit;
class QPushButton;
class QToolButton;
class RowListView;
class OwnAccountFrame;
class DocumentListControl;

// The cyclic documents window "Cykliczne": the templates of bank transfers,
// ZUS payments or tax payments of one own company. A template opens in the
// entry screen of its kind and is issued from there as a new document; the
// template itself stays until it is deleted here.
class CyclicDocumentsWindow : public QWidget {
  Q_OBJECT
 public:
  explicit CyclicDocumentsWindow(QWidget* parent = nullptr);
  ~CyclicDocumentsWindow() override;

  // The opener of the toolbar key "cykl": one window at a time.
  static void otworz();

  // Shows the own company in the frame "Płatnik"; a new company refreshes
  // the list.
  void przepisznas(const Contractor& firma);
  // Refills the list with the templates of the company and kind; true when
  // templates were listed.
  bool GetTitles();
  // Sets the columns of the kind.
  void inicjalizuj_liste();

  // Picks the own company from the contractor file.
  void chooseCompany();
  // "Skasuj": deletes the selected template after the question.
  void deleteTemplate();
  // A double click on the list: opens the selected template.
  void openTemplate();

  // The company frame, the dates "OD" and "DO" (their texts refresh the
  // list but do not narrow it), "Pokaż !", the list, the kind box, "Skasuj",
  // "Kalkulator" and the two totals that stay "0,00".
  OwnAccountFrame* companyFrame = nullptr;
  DateField* fromDate = nullptr;
  DateField* toDate = nullptr;
  QPushButton* showButton = nullptr;
  RowListView* templateList = nullptr;
  QComboBox* kindBox = nullptr;
  QToolButton* deleteButton = nullptr;
  QToolButton* calculatorButton = nullptr;
  QLineEdit* totalAllBox = nullptr;
  QLineEdit* totalTickedBox = nullptr;

 private:
  void showKind(int indeks);

  DocumentListModel* model_ = nullptr;
  std::unique_ptr<DocumentListControl> obsluga_;
  // False while the window loads.
  bool zaladowany_ = false;
};
