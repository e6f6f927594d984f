#pragma once

#include <QWidget>
#include <vector>

#include "domain/Contractor.h"
#include "statement_import/StatementImport.h"

class MovementList;
class DateField;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolButton;
class OwnAccountFrame;

// The account statement "Stan Konta": for one own company and a period, the
// approved debits (tax, bank and ZUS payments) and credits (incoming
// payments) in two check-box lists, the sums of the ticked rows and the
// balance, optionally from a starting balance; documents paid as cash
// deposits are listed on a tab of their own and never counted as debits; entries are added and
// deleted here, and the statement prints through the print dialog. "Import
// wyciągu…" reads the bank's MT940 file into the incoming payments and the
// paid documents; the bank's closing balance of the company shown then
// stands beside the balance worked out here.
class AccountStatementWindow : public QWidget {
  Q_OBJECT
 public:
  explicit AccountStatementWindow(QWidget* rodzic = nullptr);

  // The opener of the toolbar key "WnMa": one statement at a time.
  static void otworz();

  // Shows the own company chosen with "Użyj".
  void przepisznas(const Contractor& firma);
  // Refresh the debit list, the credit list, both (debits first).
  void GetTitles();
  void GetTitlesWplywy();
  void odswiez_listy();

  // "Dodaj" and "Usuń" of the two tabs, the pick button and the print
  // button.
  void dodaj(int jakie_wplywy);
  void usun_obciazenie();
  void usun_wplyw();
  void wybierz_firme();
  void drukuj();
  // "Eksport CSV…": the ticked movements as the printout lists them.
  void eksport_csv();
  // "Import wyciągu…": the file dialog, then the import window.
  void importuj_wyciag();
  // After an import: the lists read again and the bank's balance shown.
  void po_imporcie(const ImportResult& wynik);

  OwnAccountFrame* Ramka = nullptr;
  DateField* fromDate = nullptr;
  DateField* toDate = nullptr;
  QPushButton* showButton = nullptr;
  QTabWidget* movementTabs = nullptr;
  MovementList* Obciazenia = nullptr;
  MovementList* Wplywy = nullptr;
  // Cash deposits of the company: shown, never in the balance.
  MovementList* WplatyGotowkowe = nullptr;
  QPushButton* DodajObciazenie = nullptr;
  QPushButton* UsunObciazenie = nullptr;
  QPushButton* DodajWplyw = nullptr;
  QPushButton* UsunWplyw = nullptr;
  QCheckBox* openingBalanceBox = nullptr;
  QLabel* EtykietaSaldaPoczatkowego = nullptr;
  QLineEdit* SaldoPoczatkowe = nullptr;
  QLineEdit* SumaObciazen = nullptr;
  QLineEdit* SumaWplywow = nullptr;
  QLineEdit* Saldo = nullptr;
  QToolButton* Drukuj = nullptr;
  QToolButton* Kalkulator = nullptr;
  QPushButton* ImportWyciagu = nullptr;
  QPushButton* EksportCsv = nullptr;
  // The bank's closing balance after an import ("Saldo wg banku" and its
  // date), hidden until an import of the company's account.
  QLabel* EtykietaSaldaBanku = nullptr;
  QLineEdit* SaldoBanku = nullptr;

 private:
  // Reads the period; false (after the message) when it is reversed.
  bool sprawdz_zakres(QDate& od, QDate& do_);
  void countFromOpeningBalance();
  void readOpeningBalance();
  void przelicz_saldo();
  void usun(MovementList* lista, bool wplyw);
  void pokaz_saldo_banku();

  std::vector<AccountBalance> salda_banku_;
};
