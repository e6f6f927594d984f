#include "printing/PrintingClasses.h"

#include <map>

#include "core/AppError.h"

namespace {
std::map<KlasaWydruku, WejscieWydruku>& wejscia() {
  static std::map<KlasaWydruku, WejscieWydruku> m;
  return m;
}
}  // namespace

void zarejestruj_klase_wydruku(KlasaWydruku klasa, WejscieWydruku wejscie) {
  wejscia()[klasa] = std::move(wejscie);
}

const WejscieWydruku& klasa_wydruku(KlasaWydruku klasa) {
  const auto it = wejscia().find(klasa);
  if (it == wejscia().end() || !it->second) {
    throw AppError(91, QStringLiteral("Brak klasy wydruku %1").arg(nazwa_wejscia(klasa)));
  }
  return it->second;
}

void wyczysc_klasy_wydruku() { wejscia().clear(); }

QString nazwa_wejscia(KlasaWydruku klasa) {
  switch (klasa) {
    case KlasaWydruku::clsWydruk: return QStringLiteral("clsWydruk.DrukujZamow");
    case KlasaWydruku::clsWydruk1: return QStringLiteral("clsWydruk1.DrukujSameZnaki");
    case KlasaWydruku::clsWydrukZus: return QStringLiteral("clsWydrukZus.DrukujWydrukZus");
    case KlasaWydruku::clsNadrukZus: return QStringLiteral("clsNadrukZus.DrukujWydrukZus");
    case KlasaWydruku::clsWydrukSkarbowy: return QStringLiteral("clsWydrukSkarbowy.DrukujSkarbowy");
    case KlasaWydruku::clsNadrukSkarbowy: return QStringLiteral("clsNadrukSkarbowy.DrukujSkarbowy");
    case KlasaWydruku::clsWydrukZbiorowka: return QStringLiteral("clsWydrukZbiorowka.DrukujZbiorowka");
    case KlasaWydruku::clsWydrukZbiorowkaWplywy:
      return QStringLiteral("clsWydrukZbiorowkaWplywy.DrukujZbiorowka");
    case KlasaWydruku::clsRaporty: return QStringLiteral("clsRaporty.DrukujZbiorowka");
  }
  return {};
}
