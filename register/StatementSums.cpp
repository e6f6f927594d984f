/*
 * Works out the balance from amounts given as text: 100,00 - 30,00 + 50,00 gives 120,00, or 20,00
 * without the start.
 */
#include "register/StatementSums.h"

#include "domain/Money.h"

QString oblicz_saldo(bool zSaldemPoczatkowym, const QString& saldoPoczatkowe, const QString& sumaObciazen,
                     const QString& sumaWplywow) {
  Money saldo = Money::parseOrZero(sumaWplywow) - Money::parseOrZero(sumaObciazen);
  if (zSaldemPoczatkowym) saldo += Money::parseOrZero(saldoPoczatkowe);
  return saldo.toText();
}
