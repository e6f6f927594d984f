#include "printing/PrintingClasses.h"

#include <algorithm>
#include <map>

#include "domain/AppError.h"

namespace {
std::map<KlasaWydruku, WejscieWydruku>& wejscia() {
  static std::map<KlasaWydruku, WejscieWydruku> m;
  return m;
}
std::map<KlasaWydruku, std::function<int()>>& strony() {
  static std::map<KlasaWydruku, std::function<int()>> m;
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

void wyczysc_klasy_wydruku() {
  wejscia().clear();
  strony().clear();
}

void zarejestruj_strony_wydruku(KlasaWydruku klasa, std::function<int()> liczba) {
  strony()[klasa] = std::move(liczba);
}

int strony_wydruku(KlasaWydruku klasa) {
  const auto it = strony().find(klasa);
  return it == strony().end() || !it->second ? 1 : std::max(1, it->second());
}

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
    case KlasaWydruku::RegisterListPrint: return QStringLiteral("clsRejestr.DrukujListe");
  }
  return {};
}
