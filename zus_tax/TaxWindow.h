#pragma once

#include <QWidget>
#include <functional>
#include <optional>

#include "domain/Contractor.h"
#include "printing/PrintJob.h"
#include "zus_tax/PaymentParts.h"
#include "zus_tax/TaxEntry.h"

class QCalendarWidget;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QPushButton;
class QToolButton;
class NumberStatusLabel;
class TaxRecord;

// The tax payment screen "Podatki": one payment to a tax office filled in,
// printed through the print dialog (and stored after printing), stored for
// later printing ("Do Bufora") or stored as a template. One screen at a
// time.
class TaxWindow : public QWidget {
  Q_OBJECT
 public:
  explicit TaxWindow(QWidget* parent = nullptr);

  // Opens the screen in the frame of the main window at its top left
  // corner, or brings the open one to the front.
  static TaxWindow* otworz();
  static TaxWindow* otwarty();

  // Shows a stored document or template; its identifier and period types
  // are chosen in the lists without touching the identifier shown.
  void wypelnij_z_kartoteki(const TaxRecord& d);
  // Takes the contractor as the payer and shows it.
  void przypisz_odbiorce(const Contractor& platnik);
  // Takes the contractor as the tax office and shows it.
  void przypisz_urzad(const Contractor& urzad);
  // The payer and the tax office shown.
  const Contractor& platnik() const { return platnik_; }
  const Contractor& urzad() const { return urzad_; }

  // The controls as they stand.
  TaxEntry pola() const;

  // Print (and store afterwards) or store for later printing.
  void printDocument();
  // The print job of "Drukuj" for a print without the print dialog (the
  // register's "Drukuj zaznaczone"), the document stored after printing
  // approved whatever "Do Bufora" says; false when the fields are not
  // ready (the screen said why). Never stores without printing.
  bool przygotuj_wydruk_zatwierdzonego(PrintJob& zadanie);

  // Opens the print dialog for the job.
  std::function<void(TaxWindow* ekran, PrintJob zadanie)> pokaz_dialog_wydruku;

  // The tax office.
  QLineEdit* officeNameBox;
  QLineEdit* officeNameContBox;
  QLineEdit* officeCheckDigitsBox;
  QLineEdit* officeBankBox;
  QLineEdit* officeAccountBox;
  QLineEdit* officeIdBox;
  QToolButton* officePickButton;
  // The micro-account with its check digits, or why there is none, while
  // the form symbol is one paid to the micro-account.
  QLabel* lblMikrorachunek;
  // Beside the recipient's account: what is wrong with it, or its bank.
  NumberStatusLabel* stanKontaUrzedu;
  // The payer.
  QLineEdit* payerNameBox;
  QLineEdit* payerNameContBox;
  QLineEdit* payerCheckDigitsBox;
  QLineEdit* payerBankBox;
  QLineEdit* payerAccountBox;
  QLineEdit* nipBox;
  QLineEdit* regonBox;
  QLineEdit* payerIdBox;
  QToolButton* payerPickButton;
  QComboBox* identifierTypeBox;
  QLabel* identifierLabel;
  QLineEdit* identifierBox;
  // Period, form and liability.
  QLineEdit* periodYearBox;
  QComboBox* periodTypeBox;
  QLineEdit* periodNumberBox;
  QComboBox* formSymbolBox;
  QLineEdit* obligationIdBox;
  QLineEdit* obligationSymbolBox;
  QLineEdit* amountBox;
  // Date, mode and options.
  QCheckBox* printDateBox;
  QLineEdit* dateBox;
  QToolButton* calendarButton;
  QCalendarWidget* calendar;
  QRadioButton* transferOption;
  QRadioButton* depositOption;
  QCheckBox* boxedPrintBox;
  QCheckBox* workingCopyBox;
  QCheckBox* alsoPrintBox;
  QToolButton* cyclicButton;
  // "Eksport do banku…": the payment on screen goes to a bank file.
  QPushButton* btnEksport = nullptr;
  QToolButton* calculatorButton;
  QToolButton* printButton;

 protected:
  void closeEvent(QCloseEvent* ev) override;

 private:
  // The print job of the tax document: the print settings from the
  // screen's boxes, and the storing of the document as it stands now.
  PrintJob zadanie_wydruku();
  void utworz_kontrolki();
  void loadStartValues();
  // Store as a template.
  void saveAsCyclic();
  // "Eksport do banku…": the payment on screen goes to a bank file.
  void exportToBank();
  void showIdentifierType();
  void czysc_zmienne();
  // The payer's micro-account from the identifier type and identifier
  // shown; no value when they give none.
  std::optional<QString> mikrorachunek() const;
  // The recipient account follows the form symbol: the micro-account for
  // the symbols paid to it (the account fields locked), the office's
  // account for the others.
  void odswiez_konto_urzedu();
  // Whether the form symbol is paid to the micro-account on the date shown.
  bool symbol_na_mikrorachunek() const;
  // False (after the complaint) when the period typed is not one of its
  // type. A stored document printed again from the register is not judged
  // by it: it keeps the period it was stored with.
  bool sprawdz_okres();
  // False (after the complaint) when the symbol needs a micro-account the
  // identifier does not give.
  bool sprawdz_mikrorachunek();
  // A wrong account of the office or the payer (or, when storing, a wrong
  // identifier) asks before going on.
  bool numery_potwierdzone(bool zapis) const;

  bool mikrorachunek_ = false;

  PaymentParts czesci_;

  // While a stored document is shown, choosing its identifier type changes
  // only the caption, not the identifier.
  bool identyfikator_za_platnikiem_ = true;
  Contractor platnik_;
  Contractor urzad_;
};
