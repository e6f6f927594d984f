#pragma once

#include <QDate>

#include "bank_export/PaymentOrder.h"

struct DaneZus;
struct DaneSkarbowe;

// The ZUS or tax payment on its entry screen as a bank order, for
// "Eksport do banku…" (bank/BankExportDialog.h).
ZlecenieBankowe zlecenie_z_ekranu_zus(const DaneZus& d);
ZlecenieBankowe zlecenie_z_ekranu_podatku(const DaneSkarbowe& d, const QDate& data);
