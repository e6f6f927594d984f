#pragma once

#include <QPointer>
#include <QString>

#include "domain/AccountRules.h"
#include "widgets/FixedWindow.h"
#include "printing/PaymentMode.h"
#include "zus_tax/FormWidgets.h"
#include "zus_tax/PaymentRules.h"

class NumberStatusLabel;
class QGroupBox;
struct Contractor;

// The parts the ZUS and tax payment screens share, built in one place: the
// payer's frame (names, account, identifier type and identifier, the
// button of the own companies), the amount field, and the date, mode,
// option and command controls.

// What differs between the two screens' parts.
struct PartDescription {
  // Longest first name line; object names of the identifier field and of
  // the hidden payer id.
  int dlugosc_nazwy = 54;
  const char* nazwa_identyfikatora = "Text3";
  const char* nazwa_id_platnika = "Text11";
  // The NIP is shown in the account row ("NIP" caption) or kept hidden.
  bool nip_widoczny = false;
  QString podpis_typu;
  QString podpis_identyfikatora;
  int szerokosc_podpisu = 90;
  QString podpowiedz_kartoteki;
  // The caption of "... i drukuj", the width of the date and amount fields.
  QString i_drukuj;
  int szerokosc_daty = 80;
  int szerokosc_kwoty = 100;
  // The identifier types of the list, by whose code the identifier is
  // checked.
  const std::vector<ChoiceEntry>* identyfikatory = nullptr;
};

struct PaymentParts {
  QGroupBox* platnik;
  QLineEdit* nazwa;
  QLineEdit* nazwa_cd;
  QLineEdit* lk;
  QLineEdit* bank;
  QLineEdit* rachunek;
  QLineEdit* nip;
  QLineEdit* regon;
  QLineEdit* id_platnika;
  QToolButton* kartoteka;
  QComboBox* typ_identyfikatora;
  QLabel* podpis_identyfikatora;
  QLineEdit* identyfikator;
  // Beside the payer's account (hidden for a deposit) and the identifier:
  // what is wrong with them, or the bank's name.
  NumberStatusLabel* stan_konta;
  NumberStatusLabel* stan_identyfikatora;
  QLineEdit* kwota;
  // "Kwota", bold.
  QLabel* podpis_kwoty;
  FormWidgets dokument;
};

// Builds the parts on the screen `ekran` with the payer frame laid out.
// "Przelew" and "Wpłata" switch `tryb` and the payer's account fields (a
// transfer takes the account of `platnik` again, a deposit spells the
// amount in the account field and follows the amount as it is typed);
// the calculator button starts the calculator.
PaymentParts utworz_czesci_platnosci(QWidget* ekran, const PartDescription& opis, PaymentMode& tryb,
                                     const Contractor* platnik);

// Puts the payer's account fields in the mode: transfer (with the account
// of `platnik` when given) or deposit (the amount spelled out).
void ustaw_tryb_wplaty(const PaymentParts& c, PaymentMode tryb, const Contractor* platnik);

// Checks the amount before anything is printed or stored: an amount that
// kwota_platnosci refuses shows the complaint under "Złe dane" and gives
// false; a good one is written back with two decimals.
bool sprawdz_kwote_platnosci(const PaymentParts& c);

// Before printing (`zapis` false) or storing: a wrong 26-digit account of
// the payer (in transfer mode) or of the recipient asks whether to go on,
// with "Nie" as the default; storing also asks about a wrong identifier.
// True when nothing is wrong or the user said "Tak" to each question.
bool numery_potwierdzone(const PaymentParts& c, PaymentMode tryb, const AccountParts& odbiorca, bool zapis,
                         const std::vector<ChoiceEntry>& identyfikatory);

// Shows the payer: names (the address as the second line), NIP, REGON, id,
// in transfer mode its account, and its identifier when the chosen type
// (from `identyfikatory`) is one the payer has.
void pokaz_platnika(const PaymentParts& c, const Contractor& p, PaymentMode tryb,
                    const std::vector<ChoiceEntry>& identyfikatory);

// Hands the parts to the screen's controls of the same names (both payment
// screens name them alike).
template <class Ekran>
void przypisz_czesci(Ekran& e, const PaymentParts& c) {
  e.payerNameBox = c.nazwa;
  e.payerNameContBox = c.nazwa_cd;
  e.payerCheckDigitsBox = c.lk;
  e.payerBankBox = c.bank;
  e.payerAccountBox = c.rachunek;
  e.nipBox = c.nip;
  e.regonBox = c.regon;
  e.payerPickButton = c.kartoteka;
  e.identifierTypeBox = c.typ_identyfikatora;
  e.identifierLabel = c.podpis_identyfikatora;
  e.amountBox = c.kwota;
  const FormWidgets& k = c.dokument;
  e.printDateBox = k.printDateBox;
  e.dateBox = k.dateBox;
  e.calendarButton = k.calendarButton;
  e.transferOption = k.transferOption;
  e.depositOption = k.depositOption;
  e.boxedPrintBox = k.boxedPrintBox;
  e.workingCopyBox = k.workingCopyBox;
  e.alsoPrintBox = k.alsoPrintBox;
  e.cyclicButton = k.cyclicButton;
  e.calculatorButton = k.calculatorButton;
  e.printButton = k.printButton;
}

// The one open screen of its kind: brought to the front, or made and shown
// at the top left corner of the main window's frame.
template <class Ekran>
Ekran* otworz_jeden(QPointer<Ekran>& otwarty) {
  if (otwarty) {
    na_wierzch(otwarty);
    return otwarty;
  }
  auto* e = new Ekran;
  otwarty = e;
  pokaz_w_lewym_rogu(e);
  return e;
}
