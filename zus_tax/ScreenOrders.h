#pragma once

#include <QDate>

#include "bank_export/PaymentOrder.h"

struct ZusPayment;
struct TaxPayment;

// The ZUS or tax payment on its entry screen as a bank order, for
// "Eksport do banku…" (bank/BankExportDialog.h).
PaymentOrder zlecenie_z_ekranu_zus(const ZusPayment& d);
PaymentOrder zlecenie_z_ekranu_podatku(const TaxPayment& d, const QDate& data);
