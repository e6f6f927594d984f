#pragma once

#include <QString>
#include <QWidget>
#include <array>

#include "bank/DocumentBuffer.h"
#include "widgets/IncomingPaymentLink.h"

class PoleDaty;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QToolButton;

// What the incoming payment dialog's boxes hold when it stores the entry.
struct PolaWplywu {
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
DaneDokumentu dokument_wplywu(const KontoZestawienia& konto, const PolaWplywu& pola);

// The dialog "Dodaj " in which the user adds one movement of the own account
// the account statement shows: a credit into kartotekawplywy or a debit into
// kartoteka, as jakie_wplywy says.
class IncomingPaymentWindow : public QWidget {
  Q_OBJECT
 public:
  explicit IncomingPaymentWindow(ZestawienieDlaWplywu zestawienie, QWidget* rodzic = nullptr);

  // Opens the dialog 600 twips to the right of and below the statement.
  static void otworz(const ZestawienieDlaWplywu& zestawienie);

  // Receiver of the counterparty chosen with "Użyj" (caller mode 11).
  void przypisz_odbiorce();

  // Pick the counterparty, empty it, store and close.
  void Command1_Click();
  void Command5_Click();
  void Command3_Click();

  PolaWplywu pola() const;

  std::array<QLineEdit*, 2> Text2{};
  std::array<QLineEdit*, 2> Text6{};
  QLineEdit* Text10 = nullptr;
  QLineEdit* Text7 = nullptr;
  QToolButton* Command1 = nullptr;
  QToolButton* Command5 = nullptr;
  QCheckBox* Check3 = nullptr;
  PoleDaty* Text5 = nullptr;
  QLineEdit* Text3 = nullptr;
  QLineEdit* Text4 = nullptr;
  QPushButton* Command3 = nullptr;
  QToolButton* Command7 = nullptr;

 private:
  void Text4_LostFocus();

  ZestawienieDlaWplywu zestawienie_;
};
