#pragma once

#include <QString>

// The sums and the balance of the account statement, as its boxes show
// them: fixed point, two decimals, decimal comma.

inline const QString kZlaKwotaSalda = QStringLiteral("Wprowadz prawidłową kwotę w formacie np: 1222,45");

// "Saldo": with the starting balance ticked, starting balance - debits +
// credits; without it, credits - debits.
QString oblicz_saldo(bool zSaldemPoczatkowym, const QString& saldoPoczatkowe, const QString& sumaObciazen,
                     const QString& sumaWplywow);
