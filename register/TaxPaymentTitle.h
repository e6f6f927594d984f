#pragma once

#include <QString>

// How the lists describe a tax payment: the form symbol, the period as the
// tax payment's identifier writes it and the liability typed, e.g.
// "VAT-7 26M11" or "PIT-4R 26M10 zaliczka", so that a VAT and a PIT payment
// to the same micro-account can be told apart. An SQL expression over the
// columns of kartotekaskarbowy (standard SQL, the same in every engine);
// NULL and blank parts are left out with their blank.
QString opis_podatku_sql();
