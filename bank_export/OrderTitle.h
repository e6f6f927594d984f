#pragma once

#include <QString>
#include <QStringList>

#include "bank_export/PaymentOrder.h"

// The title of an order as the bank files carry it. Ordinary transfers and
// payments to the contribution account carry the typed text; payments to a
// tax office and split payments carry the tagged forms the banks parse:
//   tax:   /TI/<type><identifier>/OKR/<period>/SFP/<form>/TXT/<obligation>
//   split: /VAT/<VAT amount, decimal comma>/IDC/<supplier NIP>/INV/<invoice>/TXT/<text>
// The old fund-account ZUS payment carries four parts: the payer's NIP, the
// second identifier with its type, the payment type with the declaration, and
// the decision number.

inline constexpr int kDlugoscCzesciTytulu = 35;
inline constexpr int kCzesciTytulu = 4;
inline constexpr int kMaksTekstuMpp = 33;

// The typed title lines, trimmed, empty ones left out, joined by one blank.
QString tekst_tytulu(const PaymentOrder& zlecenie);

// The whole title in one text (the ZUS parts joined by "|").
QString tytul_zlecenia(const PaymentOrder& zlecenie);

// The title in at most four parts of 35 characters: cut every 35 characters
// so that the parts joined give the title back; the ZUS parts one each.
// Empty when the title does not fit.
QStringList czesci_tytulu(const PaymentOrder& zlecenie);

// The text cut into pieces of at most `dlugosc` characters, in order.
QStringList podziel_tekst(const QString& tekst, int dlugosc);
