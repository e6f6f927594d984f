#include "domain/NumberDescription.h"

#include "domain/AccountCheck.h"
#include "domain/BankList.h"

OpisNumeru opis_numeru(BladNumeru blad) {
  if (blad == BladNumeru::Brak || blad == BladNumeru::Pusty) return {};
  return {true, powod_bledu(blad)};
}

OpisNumeru opis_konta(const CzesciKonta& konto) {
  const BladNumeru blad = sprawdz_konto(konto);
  if (blad != BladNumeru::Brak) return opis_numeru(blad);
  const QString bank = nazwa_banku(konto);
  return {false, bank.isEmpty() ? QStringLiteral("rachunek poprawny") : bank};
}
