#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <optional>

#include "domain/DocumentState.h"
#include "storage/PagedRows.h"
#include "storage/SqlEngine.h"
#include "storage/SqlText.h"

// The rows that the register and the cyclic documents window list, read
// from the document tables of a kind (0 bank transfers, 1 ZUS payments,
// 2 tax payments) or from their cyclic tables.
struct DocumentRow {
  // The date as stored (ISO), the amount text.
  QString data;
  QString kwota;
  // The counterparty and the title: the recipient and the title of a bank
  // transfer, ZUS and the fund's name of a ZUS payment, the tax office and
  // the identification of the liability of a tax payment.
  QString kolumna3;
  QString kolumna4;
  qint32 nr_id = 0;
  // A bank transfer in the split payment mechanism (it has a VAT amount).
  bool mpp = false;
  // The recipient account is given and fails its check (AccountMark.h).
  bool bledny_rachunek = false;
  // A cash deposit, paid at a counter (bank_export/CashDeposit.h).
  bool wplata = false;
};

// The documents of the kind in the state (approved or working copy)
// dated within the range, in the order they were stored (nr_id), read from
// a database of the engine; no part for a kind that is none.
std::optional<PagedRows::Part> dokumenty_rejestru(int rodzaj, const DateRange& zakres, DocumentState bufor,
                                                  sqlengine::Engine silnik);

// The templates of the kind that the own company issues (id_my of bank
// templates, id_platnik of ZUS and tax templates), in the order they were
// stored.
std::optional<PagedRows::Part> szablony_firmy(int rodzaj, qint32 id_firmy);

// A row of either list as its texts come from the database.
DocumentRow wiersz_dokumentu(int rodzaj, const QStringList& teksty);
