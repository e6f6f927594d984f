/*
 * Turns check results into a label: an error gives its reason, an empty number gives nothing, and
 * a right account whose bank is not listed still gets a confirmation.
 */
#include "domain/NumberDescription.h"

#include "domain/AccountCheck.h"
#include "domain/BankList.h"

NumberDescription opis_numeru(NumberError blad) {
  if (blad == NumberError::None || blad == NumberError::Empty) return {};
  return {true, powod_bledu(blad)};
}

NumberDescription opis_konta(const AccountParts& konto) {
  const NumberError blad = sprawdz_konto(konto);
  if (blad != NumberError::None) return opis_numeru(blad);
  const QString bank = nazwa_banku(konto);
  return {false, bank.isEmpty() ? QStringLiteral("rachunek poprawny") : bank};
}
