/*
 * Gives the mark of a movement as text, its signed effect on the balance, and the page name used
 * in messages.
 */
#include "statement_import/Mt940Statement.h"

QString znak_operacji_tekst(MovementSign z) {
  switch (z) {
    case MovementSign::Credit: return QStringLiteral("C");
    case MovementSign::Debit: return QStringLiteral("D");
    case MovementSign::CreditReversal: return QStringLiteral("RC");
    case MovementSign::DebitReversal: return QStringLiteral("RD");
  }
  return {};
}

// Amounts are stored unsigned, so the sign comes from the mark: 500 units marked Debit or
// CreditReversal give -500.
Money StatementMovement::zmiana_salda() const { return wplyw() ? kwota : Money::fromUnits(-kwota.units()); }

QString Mt940Statement::oznaczenie() const {
  if (!numer.isEmpty()) return QStringLiteral("nr %1").arg(numer);
  return QStringLiteral("z wiersza %1").arg(wiersz);
}
