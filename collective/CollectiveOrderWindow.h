#pragma once

#include <QWidget>

#include "domain/Contractor.h"

class MovementList;
class DateField;
class QPushButton;
class QToolButton;
class OwnAccountFrame;

// The collective transfer order "Zbiorcze polecenie przelewów": the
// approved payments one payer issued over a period (tax, bank and ZUS
// payments) in a check-box list with the sums of all and of the ticked
// ones; the ticked ones print as one collective order.
class CollectiveOrderWindow : public QWidget {
  Q_OBJECT
 public:
  explicit CollectiveOrderWindow(QWidget* rodzic = nullptr);

  // The opener of the toolbar key "newzbior": one order at a time.
  static void otworz();

  // Shows the payer chosen with "Użyj".
  void przepisznas(const Contractor& platnik);
  // Refreshes the list.
  void GetTitles();
  // "Eksport do banku…": the ticked lines as bank orders, one per document,
  // through the bank export window (bank/BankExportDialog.h).
  void exportToBank();

  OwnAccountFrame* Ramka = nullptr;
  DateField* fromDate = nullptr;
  DateField* toDate = nullptr;
  QPushButton* showButton = nullptr;
  MovementList* Lista = nullptr;
  QToolButton* calculatorButton = nullptr;
  QToolButton* printButton = nullptr;
  QPushButton* eksport = nullptr;

 private:
  // The payer button and the print button.
  void choosePayer();
  void printOrder();
};
