#pragma once

#include <QDate>
#include <QString>
#include <QtGlobal>
#include <vector>

struct DateRange;

// One movement of an own account as the statement and the collective order
// list it. pzs is the kind of a debit (0 bank transfer, 1 ZUS, 2 tax).
struct Movement {
  QDate data;
  QString kwota;
  QString kontrahent;
  QString tytulem;
  qint16 pzs = 0;
  QString nr_id;
  // A cash deposit (bank_export/CashDeposit.h): paid at a counter, it never
  // debits the own account.
  bool wplata = false;
};

// The approved movements of an own account over a period, read from the
// document tables; both ends of the period are included. Errors travel as
// AppError.
class AccountMovements {
 public:
  // The payments the company issued, named as the reports name them: tax
  // payments (the tax office, the liability as the title), then bank
  // transfers (recipient and title), then ZUS payments ("Zakład Ubezpieczeń
  // Społecznych", "Zus - " and the target account as the title, or no title
  // when it has none); each kind in the order it was stored. Cash deposits
  // are no debits and are left out.
  std::vector<Movement> obciazenia(qint32 id_my, const DateRange& zakres) const;
  // The documents of the company paid as cash deposits, named and ordered as
  // the debits.
  std::vector<Movement> wplaty_gotowkowe(qint32 id_my, const DateRange& zakres) const;
  // The incoming payments of the company, in the order they were stored.
  std::vector<Movement> wplywy(qint32 id_my, const DateRange& zakres) const;
  // Deletes an incoming payment; a missing one is no error.
  void usun_wplyw(qint32 nr_id) const;

 private:
  // Debits and cash deposits together, the deposits marked.
  std::vector<Movement> dokumenty_firmy(qint32 id_my, const DateRange& zakres) const;
};
