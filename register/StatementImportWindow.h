#pragma once

#include <QWidget>
#include <functional>

#include "domain/Contractor.h"
#include "statement_import/StatementImport.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

// "Import wyciągu bankowego": the MT940 file, the bank profile and the code
// page (both found from the file unless the user picks them), "Importuj",
// and then what the import did: the bank profile and the code page with why
// they were chosen, movements read, stored as incoming payments, matched to
// documents, already stored, to confirm, without a pair, the bank's closing
// balance, and the list of the movements without a pair, where an incoming
// payment is given its payer by hand ("Przypisz kontrahenta…") and a
// proposed payment of a document is confirmed ("Potwierdź zapłatę").
class StatementImportWindow : public QWidget {
  Q_OBJECT
 public:
  // Called after every successful import, with what it did.
  using AfterImport = std::function<void(const ImportResult&)>;

  explicit StatementImportWindow(AfterImport po_imporcie = {}, QWidget* rodzic = nullptr);

  // Opens the window in the main window's frame, asks for a file and, when
  // one is chosen, imports it at once.
  static StatementImportWindow* otworz(AfterImport po_imporcie = {});

  // "Wybierz…": asks for the file; true when one was chosen.
  bool wybierz_plik();
  // "Importuj": imports the file named in the box; a bad file or a failing
  // database is told in a message box and stores nothing.
  void importuj();
  // "Przypisz kontrahenta…": the contractor list for the incoming payment
  // selected in the list.
  void przypisz_kontrahenta();
  // Assigns the contractor chosen in the list to the incoming payment.
  void przypisz_wybranego(const Contractor& k);
  // "Potwierdź zapłatę": stores the proposal selected in the list.
  void potwierdz_propozycje();

  QLineEdit* Plik = nullptr;
  QPushButton* WybierzPlik = nullptr;
  QComboBox* Profil = nullptr;
  QComboBox* KodStrony = nullptr;
  QPushButton* Importuj = nullptr;
  QLabel* Podsumowanie = nullptr;
  QTreeWidget* BezPary = nullptr;
  QPushButton* Przypisz = nullptr;
  QPushButton* Potwierdz = nullptr;

 private:
  void pokaz(const ImportResult& w);
  void zaznaczenie_zmienione();

  AfterImport po_imporcie_;
  std::vector<PaymentProposal> propozycje_;
  qint32 przypisywany_ = 0;
};
