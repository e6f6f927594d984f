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
    case KlasaWydruku::BankTransferForm: return QStringLiteral("clsWydruk.DrukujZamow");
    case KlasaWydruku::BankTransferOverprint: return QStringLiteral("clsWydruk1.DrukujSameZnaki");
    case KlasaWydruku::ZusFormPrint: return QStringLiteral("clsWydrukZus.DrukujWydrukZus");
    case KlasaWydruku::ZusOverprint: return QStringLiteral("clsNadrukZus.DrukujWydrukZus");
    case KlasaWydruku::TaxFormPrint: return QStringLiteral("clsWydrukSkarbowy.DrukujSkarbowy");
    case KlasaWydruku::TaxOverprint: return QStringLiteral("clsNadrukSkarbowy.DrukujSkarbowy");
    case KlasaWydruku::CollectiveOrderPrint: return QStringLiteral("clsWydrukZbiorowka.DrukujZbiorowka");
    case KlasaWydruku::StatementPrint:
      return QStringLiteral("clsWydrukZbiorowkaWplywy.DrukujZbiorowka");
    case KlasaWydruku::ReportPrint: return QStringLiteral("clsRaporty.DrukujZbiorowka");
  }
  return {};
}
