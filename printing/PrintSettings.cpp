/*
 * Parses two ini values into the shared application state, replacing what it held.
 */
#include "printing/PrintSettings.h"

#include "storage/AppState.h"
#include "storage/IniFile.h"

namespace {

// Blanks around the number are accepted, so " 3 " gives 3; empty text fails the conversion and
// takes the fallback.
int liczba(const QString& tekst) {
  bool ok = false;
  const int n = tekst.trimmed().toInt(&ok);
  return ok ? n : kBrakKlucza.toInt();
}

}  // namespace

void wczytaj_ustawienia_wydruku(const QString& ini) {
  AppState& s = stan();
  const int rodzaj = liczba(czytaj_ini(QStringLiteral("wydruk"), QStringLiteral("rodzaj"), ini));
  s.RodzajWydruku = rodzaj;
  s.WydrukKolorowy = rodzaj == 0 ? 0 : 1;
  s.DrukujWKratkach = liczba(czytaj_ini(QStringLiteral("wydruk"), QStringLiteral("kratki"), ini));
}
