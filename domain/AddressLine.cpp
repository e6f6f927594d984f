#include "domain/AddressLine.h"

#include "domain/Contractor.h"

QString adres_kontrahenta(const Contractor& k, bool z_kodem) {
  QString adres = k.miejscowosc + QLatin1Char(' ') + k.ulica + QLatin1Char(' ') + k.numerdomu;
  if (z_kodem && !k.kod.isEmpty()) adres = k.kod + QLatin1Char(' ') + adres;
  if (!k.numermieszk.isEmpty()) adres += QLatin1Char('/') + k.numermieszk;
  return adres;
}
