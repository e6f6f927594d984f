#pragma once

#include <QWidget>
#include <functional>

#include "domain/Contractor.h"
#include "printing/PrintJob.h"
#include "zus_tax/PaymentParts.h"
#include "zus_tax/ZusEntry.h"

class QCalendarWidget;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QPushButton;
class QToolButton;
class NumberStatusLabel;

// The ZUS payment screen "ZUS": one ZUS payment order filled in, printed
// through the print dialog (and stored after printing), stored for later
// printing ("Do Bufora") or stored as a template. One screen at a time.
class ZusWindow : public QWidget {
  Q_OBJECT
 public:
  explicit ZusWindow(QWidget* parent = nullptr);

  // Opens the screen in the frame of the main window at its top left
  // corner, or brings the open one to the front.
  static ZusWindow* otworz();
  // The open screen; nullptr when none is.
  static ZusWindow* otwarty();

  // Shows biezacy_zus, with the fund, identifier type and payment type it
  // holds chosen in the lists.
  void wypelnij_z_kartoteki();
  // Takes the contractor as the payer and shows it.
  void przypisz_odbiorce(const Contractor& platnik);
  // The payer shown.
  const Contractor& platnik() const { return platnik_; }

  // The controls as they stand.
  ZusEntry pola() const;

  // Print (and store afterwards) or store for later printing.
  void printDocument();
  // The print job of "Drukuj" for a print without the print dialog (the
  // register's "Drukuj zaznaczone"), the document stored after printing
  // approved whatever "Do Bufora" says; false when the fields are not
  // ready (the screen said why). Never stores without printing.
  bool przygotuj_wydruk_zatwierdzonego(PrintJob& zadanie);
  // Pays to the payer's contribution account (NRS) or to the chosen fund.
  void ustaw_na_nrs(bool na_nrs);

  // Opens the print dialog for the job; the dialog enables the screen again
  // when it closes.
  std::function<void(ZusWindow* ekran, PrintJob zadanie)> pokaz_dialog_wydruku;

  // Where the payment goes: "Fundusze" (the fund list) or "Rachunek
  // składkowy (NRS)" (the payer's NRS with its mark and the transfer's
  // title).
  QRadioButton* optFundusze;
  QRadioButton* optNrs;
  QLineEdit* txtNrs;
  NumberStatusLabel* stanNrs;
  QLineEdit* txtTytul;
  QComboBox* fundBox;
  QLabel* zusLabel;
  QLineEdit* zusCheckDigitsBox;
  QLineEdit* zusAccountBox;
  QLineEdit* payerNameBox;
  QLineEdit* payerNameContBox;
  QLineEdit* nipBox = nullptr;
  QLineEdit* payerCheckDigitsBox;
  QLineEdit* payerBankBox;
  QLineEdit* payerAccountBox;
  QLineEdit* regonBox;
  QToolButton* payerPickButton;
  QComboBox* identifierTypeBox;
  QLabel* identifierLabel;
  QLineEdit* identifierBox;
  QLineEdit* declarationYearBox;
  QLineEdit* declarationMonthBox;
  QLineEdit* declarationNumberBox;
  QLineEdit* txtNrDecyzji;
  QComboBox* paymentTypeBox;
  QLineEdit* paymentTypeCodeBox;
  QLineEdit* amountBox;
  QLineEdit* payerIdBox;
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
  void utworz_kontrolki();
  // Checks the fields and makes the print job of "Drukuj"; false when a
  // required field is missing (the user was told). Throws AppError.
  bool ustaw_zadanie_wydruku(const ZusEntry& p, PrintJob& zadanie);
  void loadStartValues();
  // Store as a template.
  void saveAsCyclic();
  // "Eksport do banku…": the payment on screen goes to a bank file.
  void exportToBank();
  // Choose the payer from the own companies.
  void choosePayer();
  void wypelnij_listy();
  void showIdentifierType();
  void czysc_zmienne();

  // The title follows the declaration and the date until one is typed.
  void odswiez_tytul();
  // False (after the complaint) when the NRS mode has no 26-digit NRS, or
  // the fund mode names a fund account closed on the payment's date.
  bool sprawdz_nrs();
  bool sprawdz_fundusz();
  // Says the payer has no NRS and offers to type it; a typed one goes on
  // the screen and into the own company.
  void zaproponuj_nrs();
  // The NRS split as an account in the NRS mode; none for a fund.
  AccountParts konto_odbiorcy() const;

  PaymentParts czesci_;
  QWidget* wierszFunduszy_ = nullptr;
  QWidget* wierszNrs_ = nullptr;
  bool tytul_wpisany_ = false;

  // While a stored document is shown, choosing its identifier type changes
  // only the caption, not the identifier.
  bool identyfikator_za_platnikiem_ = true;
  // The payer chosen or taken from the default own company.
  Contractor platnik_;
};
