#pragma once

#include <QWidget>

class ListaOperacji;
class PoleDaty;
class QPushButton;
class QToolButton;
class RamkaKonta;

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

  // Receiver of the payer chosen with "Użyj" (caller mode 8) and of the
  // default own company at load.
  void przepisznas();
  // Refreshes the list.
  void GetTitles();
  // The payer button and the print button.
  void Command1_Click();
  void Command3_Click();
  // "Eksport do banku…": the ticked lines as bank orders, one per document,
  // through the bank export window (bank/BankExportDialog.h).
  void eksport_Click();

  RamkaKonta* Ramka = nullptr;
  PoleDaty* Text7 = nullptr;
  PoleDaty* Text5 = nullptr;
  QPushButton* Command2 = nullptr;
  ListaOperacji* Lista = nullptr;
  QToolButton* Command7 = nullptr;
  QToolButton* Command3 = nullptr;
  QPushButton* eksport = nullptr;
};
