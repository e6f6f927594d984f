#pragma once

#include <QWidget>
#include <functional>
#include <memory>

#include "register/DocumentListControl.h"

class DocumentListModel;
class PrintDialog;
class PrintService;
class QAction;
class QComboBox;
class QStatusBar;
class QToolBar;
class QToolButton;
class RowListView;
class QTreeWidget;
class QTreeWidgetItem;

// The register "Dokumenty Aktualne": the stored documents of one kind
// (bank transfers, ZUS or tax payments) sorted into groups by state and
// age. A group chosen in the tree on the left lists its documents on the
// right; the toolbar above the list opens, deletes and approves the
// selected one, and prints or exports to a bank file all selected ones.
class RegisterWindow : public QWidget {
  Q_OBJECT
 public:
  explicit RegisterWindow(QWidget* parent = nullptr);
  ~RegisterWindow() override;

  // The opener of the toolbar key "drzewo": one register at a time, shown
  // maximised.
  static void otworz();
  // The register created last while it is open, or nullptr.
  static RegisterWindow* otwarty();

  // Refills the list for the group chosen last.
  void odswiez_lvw();
  // The group chosen last (0 when none).
  int wybrana_grupa() const { return wybrana_grupa_; }

  // "edytuj" (and a double click on the list), "usun", the two items of
  // "zatwierdz" (0 keeps the date, 1 dates it today), and the small
  // toolbar's "usun", which rebuilds the tree.
  void editDocument();
  void deleteDocument();
  void approveDocuments(int ktoradata);
  void przebuduj_drzewo();
  // "eksport": the selected documents of the kind shown, or every approved
  // transfer, ZUS and tax payment of a period, go to a bank file
  // (bank/BankExportDialog.h); the list is refilled afterwards.
  void exportToBank();
  // "Drukuj zaznaczone": the selected documents of the kind shown in one
  // print run (register/BatchPrint.h) through one print dialog, which it
  // opens and returns (nullptr when nothing is selected); the list is
  // refilled after the run.
  PrintDialog* printSelected();
  // "Drukuj listę": the documents of the group shown, in the list's order,
  // as one printout (register/RegisterListPrint.h) through the print
  // dialog, which it opens and returns (nullptr when the list is empty).
  PrintDialog* printList();

  // The printers of the print dialog (the system's).
  std::function<PrintService&()> drukarki;

  QToolBar* commandToolbar = nullptr;
  QToolBar* groupToolbar = nullptr;
  QComboBox* kindBox = nullptr;
  QTreeWidget* groupTree = nullptr;
  RowListView* rowList = nullptr;
  QStatusBar* statusLine = nullptr;
  QAction* nowy = nullptr;
  QAction* edytuj = nullptr;
  QAction* usun = nullptr;
  QToolButton* zatwierdz = nullptr;
  QAction* DataWystaw = nullptr;
  QAction* DataAkt = nullptr;
  QAction* usunDrzewo = nullptr;
  QAction* eksport = nullptr;
  QAction* drukuj = nullptr;
  QAction* drukujListe = nullptr;
  QAction* eksportCsv = nullptr;

 protected:
  void resizeEvent(QResizeEvent* ev) override;

 private:
  void zbuduj_paski();
  void showKind(int indeks);
  void showGroup(QTreeWidgetItem* wezel, QTreeWidgetItem* poprzedni);
  void pokaz_liczbe();

  DocumentListModel* model_ = nullptr;
  std::unique_ptr<DocumentListControl> obsluga_;
  int wybrana_grupa_ = 0;
};
