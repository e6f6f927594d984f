#pragma once

#include <QComboBox>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>

#include "bank/BankDocument.h"
#include "bank/TransferFields.h"
#include "bank/WhiteListAnswer.h"
#include "domain/Contractor.h"
#include "contractors/ContractorPurpose.h"
#include "printing/PaymentMode.h"

class FitIndicator;
class PrintService;
struct PrintJob;
class QCalendarWidget;
class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QToolButton;

// The currency box: refills its list each time it drops down.
class CurrencyList : public QComboBox {
  Q_OBJECT
 public:
  using QComboBox::QComboBox;
  void showPopup() override;
};

// The bank transfer and cash deposit screen "Przelew/Wpłata Bankowa": the
// recipient, the payer, the title and the amount of one transfer, printed
// on the full form or the overprint, stored as a working copy, or stored as
// a cyclic template. The register and the reports reopen stored transfers
// in it.
class NumberStatusLabel;

class TransferWindow : public QWidget {
  Q_OBJECT
 public:
  explicit TransferWindow(QWidget* parent = nullptr);
  ~TransferWindow() override;

  // The opener of the toolbar key "new": one screen at a time.
  static void otworz();
  // The open screen, or nullptr.
  static TransferWindow* otwarty();
  // The printers its print dialog offers: the system's, or a test's.
  static PrintService& (*drukarki)();

  // Shows the contractor on the recipient side (Recipient) or the payer
  // side (OwnCompany).
  void przypisz_odbiorce(ContractorPurpose strona, const Contractor& k);
  // Fills the boxes from a loaded document; the date, the currency and the
  // transfer/deposit choice stay.
  void wypelnij_z_kartoteki(const BankDocument& varclsdokumentt);
  // Remembers and clears the recipient (after a real print).
  void czysc_kontrahenta();

  // The boxes as they stand.
  TransferFields pola() const;
  // Transfer or cash deposit, as the mode buttons chose.
  PaymentMode tryb_wplaty() const { return tryb_; }

  // "Drukuj" (also Ctrl+Enter).
  void printDocument();
  // The print job of "Drukuj" for a print without the print dialog (the
  // register's "Drukuj zaznaczone"), the transfer stored after printing
  // approved whatever "Do bufora" says; false when the transfer cannot be
  // printed (the screen said why). Never stores without printing.
  bool przygotuj_wydruk_zatwierdzonego(PrintJob& zadanie);
  // "przywróć ostatniego".
  void restoreRecipient();
  // "F2" and "F3": pick the recipient or the payer from the contractor file.
  void wybierz_z_kartoteki(ContractorPurpose strona);
  // Receives the auction chosen with "Użyj" in the auction list.
  void przyjmij_aukcje();

  // Recipient: name and name cd., check digits and bank, account, id.
  std::array<QLineEdit*, 2> recipientNameBoxes{};
  std::array<QLineEdit*, 2> recipientAccountHeadBoxes{};
  QLineEdit* recipientAccountBox = nullptr;
  QLineEdit* recipientIdBox = nullptr;
  // Payer.
  std::array<QLineEdit*, 2> payerNameBoxes{};
  std::array<QLineEdit*, 2> payerAccountHeadBoxes{};
  QLineEdit* payerAccountBox = nullptr;
  QLineEdit* payerIdBox = nullptr;
  // Title, amount, date.
  std::array<QLineEdit*, 2> titleBoxes{};
  QLineEdit* amountBox = nullptr;
  QCheckBox* printDateBox = nullptr;
  QLineEdit* dateBox = nullptr;
  QToolButton* calendarButton = nullptr;
  QCalendarWidget* calendar = nullptr;
  // "F3" (payer) and "F2" (recipient).
  std::array<QPushButton*, 2> pickButtons{};
  QPushButton* recipientAccountWizardButton = nullptr;
  QPushButton* payerAccountWizardButton = nullptr;
  QToolButton* restoreRecipientButton = nullptr;
  // "Przelew", "Wpłata".
  std::array<QRadioButton*, 2> kindButtons{};
  CurrencyList* currencyBox = nullptr;
  QCheckBox* workingCopyBox = nullptr;
  // The split payment (MPP): the box that turns it on, its VAT amount,
  // supplier's NIP and invoice number, the note that it goes to a bank file
  // and not on paper; "Eksport do banku…" for the transfer on screen.
  QCheckBox* CheckMpp = nullptr;
  QLineEdit* TextMppVat = nullptr;
  QLineEdit* TextMppNip = nullptr;
  QLineEdit* TextMppFaktura = nullptr;
  QLabel* LabelMpp = nullptr;
  QPushButton* btnEksport = nullptr;
  QCheckBox* alsoPrintBox = nullptr;
  QPushButton* printButton = nullptr;
  QPushButton* calculatorButton = nullptr;
  QPushButton* swapButton = nullptr;
  QPushButton* btnDoCyklicznych = nullptr;
  QPushButton* exitButton = nullptr;
  QPushButton* btnAukcja = nullptr;
  QProgressBar* progressBar = nullptr;
  // How much of the name, address and title boxes fits its row of the form
  // (recipientNameBoxes, payerNameBoxes, titleBoxes in that order).
  std::array<FitIndicator*, 6> miejsce{};
  // Under each side's account: what is wrong with it, or its bank.
  std::array<NumberStatusLabel*, 2> stanKonta{};  // recipient, payer
  // Under the recipient's account, with a VAT white list loaded and the
  // recipient's NIP known (the split payment's supplier NIP, else the picked
  // contractor's): whether the list of the day has the account.
  QLabel* stanBialejListy = nullptr;
  // The list's answer for the recipient as the boxes stand.
  WhiteListAnswer odpowiedz_bialej_listy() const;

 protected:
  // The window's keys come before its controls'.
  bool eventFilter(QObject* obj, QEvent* ev) override;
  void closeEvent(QCloseEvent* ev) override;

 private:
  void zbuduj();
  void loadStartValues();
  void przelew();
  void wplata();
  void checkAmount();
  void toggleWorkingCopy();
  void showCalendar();
  void pickDate(const QDate& dzien);
  // "Do Cykl.".
  void saveAsCyclic();
  // "Eksport do banku…": the transfer on screen goes to a bank file.
  void exportToBank();
  // "Zamień [F8]".
  void swapSides();
  // The hidden auction button: the auction list, whose "Użyj" hands the
  // chosen auction to przyjmij_aukcje.
  void chooseAuction();
  void sprawdz_pola();
  // The print job of the transfer on screen: the print text (false when the
  // recipient's bank number is wrong), the characters, the mode and the
  // date.
  bool przygotuj_wydruk(PrintJob& zadanie);
  // The storing after a print: the document given, built from the boxes
  // when the print was prepared.
  std::function<void()> zapis_po_wydruku(const BankTransfer& dokument);
  void drukuj();
  // False (after the complaint) when the currency box holds a symbol that
  // is not on the currency list.
  bool waluta_z_listy();
  // The checks of a print: a split payment goes by bank file only, wrong
  // accounts and cut rows are asked about; false when it is not printed.
  bool mozna_drukowac();
  // Asks before printing texts the form's rows cut; false when the user
  // declines.
  bool wiersze_mieszcza_sie();
  // Asks before a wrong account goes on paper or into the file (the payer's
  // only in transfer mode: in deposit mode its box holds the amount in
  // words); false when the user answered "Nie".
  bool konta_potwierdzone(bool zapis) const;
  void ustaw_postep(double wartosc);
  void odswiez_biala_liste();

  // The NIP of the contractor whose id1 the hidden recipient id holds.
  QString nip_kontrahenta_;

  // The payer account of the last picked payer, for "Przelew" after
  // "Wpłata".
  QString konto_platnika_;
  // Transfer or cash deposit, as the mode buttons last chose.
  PaymentMode tryb_ = PaymentMode::Transfer;
  // The recipient cleared after the last print.
  std::array<QString, 6> ostatni_odbiorca_;
};
