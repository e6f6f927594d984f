#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "bank_export/PaymentOrder.h"

// The checks every order passes before it is written to a bank file.

// An order left out of the file and why (Polish reasons, one per fault).
struct SkippedOrder {
  QString identyfikator;
  QStringList powody;
  // "<identifier>: <reason>; <reason>"
  QString opis() const;
};

struct OrderCheck {
  QList<PaymentOrder> przyjete;
  QList<SkippedOrder> pominiete;
};

// Every fault of the order: accounts (26 digits with correct check digits and
// sort code),
// the amount (above zero and at most maksKwotaGrosze), the execution date,
// the names, the title and the fields of its kind. Empty when it can go.
QStringList bledy_zlecenia(const PaymentOrder& zlecenie, std::int64_t maksKwotaGrosze);

// The orders that pass, in their order, and those left out with their reasons.
OrderCheck sprawdz_zlecenia(const QList<PaymentOrder>& zlecenia, std::int64_t maksKwotaGrosze);
