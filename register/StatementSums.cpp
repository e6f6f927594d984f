#include "register/StatementSums.h"

#include "core/Money.h"

QString suma_kwot(const QStringList& kwoty) {
  Money suma;
  for (const QString& k : kwoty) suma += Money::parseOrZero(k);
  return suma.toText();
}

QString oblicz_saldo(bool zSaldemPoczatkowym, const QString& saldoPoczatkowe, const QString& sumaObciazen,
                     const QString& sumaWplywow) {
  Money saldo = Money::parseOrZero(sumaWplywow) - Money::parseOrZero(sumaObciazen);
  if (zSaldemPoczatkowym) saldo += Money::parseOrZero(saldoPoczatkowe);
  return saldo.toText();
}
