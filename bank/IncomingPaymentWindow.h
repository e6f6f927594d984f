#pragma once

#include <QString>
#include <QWidget>
#include <array>

#include "bank/BankTransfer.h"
#include "domain/Contractor.h"
#include "widgets/IncomingPaymentLink.h"

class DateField;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QToolButton;

// What the incoming payment dialog's boxes hold when it stores the entry.
struct IncomingPaymentFields {
  QString dost_nazwa;
  QString dost_adres;
  QString dost_lk;
  QString dost_bank;
  QString dost_konto;
  // Id of the chosen counterparty as text; empty when none was chosen.
  QString id_kontrah;
  QString tytulem;
  QString kwota;
  QString data;
};

// The document that stores the entry: the own account of the statement,
// the counterparty, the title, the amount and the date, approved at once.
BankTransfer dokument_wplywu(const StatementAccount& konto, const IncomingPaymentFields& pola);

// The dialog "Dodaj " in which the user adds one movement of the own account
// the account statement shows: a credit into kartotekawplywy or a debit into
// kartoteka, as jakie_wplywy says.
class IncomingPaymentWindow : public QWidget {
  Q_OBJECT
 public:
  explicit IncomingPaymentWindow(IncomingPaymentLink zestawienie, QWidget* rodzic = nullptr);

  // Opens the dialog 600 twips to the right of and below the statement.
  static void otworz(const IncomingPaymentLink& zestawienie);

  // Shows the counterparty chosen with "Użyj".
  void przypisz_odbiorce(const Contractor& k);

  IncomingPaymentFields pola() const;

  std::array<QLineEdit*, 2> nameBoxes{};
  std::array<QLineEdit*, 2> accountHeadBoxes{};
  QLineEdit* accountBox = nullptr;
  QLineEdit* contractorIdBox = nullptr;
  QToolButton* pickButton = nullptr;
  QToolButton* clearButton = nullptr;
  QCheckBox* dateCheckBox = nullptr;
  DateField* dateBox = nullptr;
  QLineEdit* titleBox = nullptr;
  QLineEdit* amountBox = nullptr;
  QPushButton* saveButton = nullptr;
  QToolButton* calculatorButton = nullptr;

 private:
  // Pick the counterparty, empty it, store and close.
  void chooseContractor();
  void clearContractor();
  void saveAndClose();
  void checkAmount();

  IncomingPaymentLink zestawienie_;
};
