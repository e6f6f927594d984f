#pragma once

#include <QDate>
#include <QString>
#include <vector>

#include "widgets/IncomingPaymentLink.h"
#include "register/AccountMovements.h"

// Fills zbiorczy_naglowek and zbiorcze_pozycje from the ticked rows of the
// collective order's list: liczba counts every ticked row, the lines are the
// ticked rows that have an amount (with two decimals) in list order, in
// liczba + 1 slots with empty ones after them; the account, the last date
// and the total as the screen shows them.
void wypelnij_dane_zbiorcze(const std::vector<Movement>& zaznaczone, const StatementAccount& platnik,
                            const QDate& do_, const QString& suma);
