#pragma once

#include <QString>
#include <QStringList>

// The sums and the balance of the account statement, as its boxes show
// them: fixed point, two decimals, decimal comma.

inline const QString kZlaKwotaSalda = QStringLiteral("Wprowadz prawidłową kwotę w formacie np: 1222,45");

// The sum of the amounts; an empty text, or one that is no amount, adds
// nothing.
QString suma_kwot(const QStringList& kwoty);

// "Saldo": with the starting balance ticked, starting balance - debits +
// credits; without it, credits - debits.
QString oblicz_saldo(bool zSaldemPoczatkowym, const QString& saldoPoczatkowe, const QString& sumaObciazen,
                     const QString& sumaWplywow);
