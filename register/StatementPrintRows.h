#pragma once

#include <QList>
#include <QSqlRecord>
#include <vector>

#include "register/AccountMovements.h"

// The rows of the statement printout as the print dialog's working set
// holds them (columns Data, kwota, KwotaWplata, kontrahent, tytulem,
// KwotaWyplata, nr_id): the ticked debits that have an amount, paid out,
// and the ticked credits that have an amount, paid in, in date order (on
// one day the debits first); the other side is
// "-", an empty title or counterparty is one blank, kwota and nr_id stay
// empty.
QList<QSqlRecord> wiersze_zestawienia(const std::vector<Movement>& obciazenia,
                                      const std::vector<Movement>& wplywy);
