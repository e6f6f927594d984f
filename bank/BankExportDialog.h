#pragma once

#include <QDialog>
#include <QList>

#include "bank_export/BankExportPlan.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class Database;

// "Eksport do banku…": the chosen documents go to one bank file, Elixir-O or
// pain.001. Opened from the register it also takes every approved bank
// transfer, ZUS and tax payment of a period (a month's file), the kinds
// chosen by ticks. The window shows beforehand which orders it would leave
// out and why (cash deposits apart: they are paid at a counter), which were
// exported before and which characters were changed; it writes only when the
// user presses "Zapisz" (and, for documents exported before, agrees once
// more). The format, the code page, the form of the accounts in pain.001 and
// the file (folder and name) are remembered in bazapath.ini, section
// [eksport_bankowy].
class BankExportDialog : public QDialog {
  Q_OBJECT

 public:
  // With `zOkresem` the window offers the period beside the chosen documents
  // and starts on the period when none is chosen.
  BankExportDialog(Database& db, QList<StoredDocument> dokumenty, QWidget* parent = nullptr,
                   bool zOkresem = false);
  // For orders that are no stored documents (the order on an entry screen).
  BankExportDialog(Database& db, QList<PaymentOrder> zlecenia, QWidget* parent = nullptr);

  // The file written last, empty before.
  QString zapisanyPlik() const { return zapisany_; }

  // Works the plan out again for the chosen documents, format and code page.
  void odswiez();
  // "Zapisz": asks about documents exported before, writes, marks; false
  // when nothing was written (the reason has been shown).
  bool zapisz();

 private:
  void zbuduj(bool zOkresem);
  QGroupBox* zbudujOkres();
  FileFormat format() const;
  FileEncoding kodowanie() const;
  Pain001AccountForm formaRachunku() const;
  Pain001BankForm formaBanku() const;
  QList<StoredDocument> wybraneDokumenty() const;
  void wybierzPlik();
  bool zapamietaj() const;

  Database& db_;
  QList<StoredDocument> dokumenty_;
  QList<PaymentOrder> zlecenia_;
  BankExportPlan plan_;
  QString zapisany_;
  QComboBox* format_;
  QComboBox* kodowanie_;
  QComboBox* rachunki_;
  QComboBox* banki_;
  QLineEdit* plik_;
  QPlainTextEdit* podsumowanie_;
  QPushButton* zapisz_;
  // The choice of the documents, only with a period.
  QRadioButton* zaznaczone_ = nullptr;
  QRadioButton* okres_ = nullptr;
  QDateEdit* od_ = nullptr;
  QDateEdit* do_ = nullptr;
  QCheckBox* przelewy_ = nullptr;
  QCheckBox* zus_ = nullptr;
  QCheckBox* podatki_ = nullptr;
};

// Opens the export window for the documents; with none it says so instead.
void eksportuj_do_banku(Database& db, const QList<StoredDocument>& dokumenty, QWidget* rodzic);
// The register's export: the selected documents or the approved documents
// of a period, the current month at first.
void eksportuj_z_rejestru(Database& db, const QList<StoredDocument>& zaznaczone, QWidget* rodzic);
// Opens the export window for one order that is no stored document.
void eksportuj_zlecenie_do_banku(Database& db, const PaymentOrder& zlecenie, QWidget* rodzic);
