#pragma once

#include <QDate>
#include <QString>

// The four accounts of the ZUS funds (social insurance, health insurance,
// the Labour Fund and FGŚP, the Bridging Pension Fund), to which payers paid
// until ZUS closed them on 1 January 2018; since then every payer pays to
// its own contribution account (NRS). The funds stay known only so that
// documents of the years before can be opened and printed again.

// The first day on which the fund accounts take no payment.
QDate zamkniecie_funduszy_zus();

// Whether the account (any notation) is one of the four fund accounts.
bool rachunek_funduszu_zus(const QString& rachunek);

// Why a payment dated `data` cannot go to the account: empty when it can
// (another account, or a fund account and a date before the closing or no
// valid date).
QString odmowa_funduszu_zus(const QString& rachunek, const QDate& data);
