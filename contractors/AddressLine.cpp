#include "contractors/AddressLine.h"

#include "contractors/ContractorBuffer.h"

QString adres_kontrahenta(const DaneKontrahenta& k) {
  QString adres = k.miejscowosc + QLatin1Char(' ') + k.ulica + QLatin1Char(' ') + k.numerdomu;
  if (!k.numermieszk.isEmpty()) adres += QLatin1Char('/') + k.numermieszk;
  return adres;
}
