#pragma once

#include <QDialog>
#include <QList>

#include "bank_export/BankExportPlan.h"

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class Database;

// "Eksport do banku…": the chosen documents go to one bank file, Elixir-O or
// pain.001. The window shows beforehand which orders it would leave out and
// why, which were exported before and which characters the code page lacks;
// it writes only when the user presses "Zapisz" (and, for documents exported
// before, agrees once more). The format and the code page are remembered in
// bazapath.ini, section [eksport_bankowy].
class BankExportDialog : public QDialog {
  Q_OBJECT

 public:
  BankExportDialog(Database& db, QList<DokumentBankowy> dokumenty, QWidget* parent = nullptr);
  // For orders that are no stored documents (the order on an entry screen).
  BankExportDialog(Database& db, QList<ZlecenieBankowe> zlecenia, QWidget* parent = nullptr);

  // The file written last, empty before.
  QString zapisanyPlik() const { return zapisany_; }

  // Works the plan out again for the chosen format and code page.
  void odswiez();
  // "Zapisz": asks about documents exported before, writes, marks; false
  // when nothing was written (the reason has been shown).
  bool zapisz();

 private:
  void zbuduj();
  FormatPliku format() const;
  KodowaniePliku kodowanie() const;
  void wybierzPlik();

  Database& db_;
  QList<DokumentBankowy> dokumenty_;
  QList<ZlecenieBankowe> zlecenia_;
  PlanEksportu plan_;
  QString zapisany_;
  QComboBox* format_;
  QComboBox* kodowanie_;
  QLineEdit* plik_;
  QPlainTextEdit* podsumowanie_;
  QPushButton* zapisz_;
};

// Opens the export window for the documents; with none it says so instead.
void eksportuj_do_banku(Database& db, const QList<DokumentBankowy>& dokumenty, QWidget* rodzic);
// Opens the export window for one order that is no stored document.
void eksportuj_zlecenie_do_banku(Database& db, const ZlecenieBankowe& zlecenie, QWidget* rodzic);
