/*
 * Keeps two process-wide tables keyed by printing class, one for the functions that draw a copy
 * and one for optional page counters. Registration has to come before the lookup of an entry,
 * because a missing entry throws. A missing counter just means one page.
 */
#include "printing/PrintingClasses.h"

#include <algorithm>
#include <map>

#include "domain/AppError.h"

namespace {
// Built on the first call, so registration works even while other static objects are still being
// initialised.
std::map<PrintingClass, PrintEntry>& wejscia() {
  static std::map<PrintingClass, PrintEntry> m;
  return m;
}
std::map<PrintingClass, std::function<int()>>& strony() {
  static std::map<PrintingClass, std::function<int()>> m;
  return m;
}
}  // namespace

void zarejestruj_klase_wydruku(PrintingClass klasa, PrintEntry wejscie) {
  wejscia()[klasa] = std::move(wejscie);
}

// The reference points into the table, so it must not be kept across a clearing or a new
// registration of the class.
const PrintEntry& klasa_wydruku(PrintingClass klasa) {
  const auto it = wejscia().find(klasa);
  // An empty function counts as missing, which gives an error naming the class instead of
  // std::bad_function_call.
  if (it == wejscia().end() || !it->second) {
    throw AppError(91, QStringLiteral("Brak klasy wydruku %1").arg(nazwa_wejscia(klasa)));
  }
  return it->second;
}

void wyczysc_klasy_wydruku() {
  wejscia().clear();
  strony().clear();
}

void zarejestruj_strony_wydruku(PrintingClass klasa, std::function<int()> liczba) {
  strony()[klasa] = std::move(liczba);
}

int strony_wydruku(PrintingClass klasa) {
  const auto it = strony().find(klasa);
  // The counter runs on each call, so the result can change between calls; 0 becomes 1, 3 stays 3.
  return it == strony().end() || !it->second ? 1 : std::max(1, it->second());
}

QString nazwa_wejscia(PrintingClass klasa) {
  switch (klasa) {
    case PrintingClass::BankTransferForm: return QStringLiteral("clsWydruk.DrukujZamow");
    case PrintingClass::BankTransferOverprint: return QStringLiteral("clsWydruk1.DrukujSameZnaki");
    case PrintingClass::ZusFormPrint: return QStringLiteral("clsWydrukZus.DrukujWydrukZus");
    case PrintingClass::ZusOverprint: return QStringLiteral("clsNadrukZus.DrukujWydrukZus");
    case PrintingClass::TaxFormPrint: return QStringLiteral("clsWydrukSkarbowy.DrukujSkarbowy");
    case PrintingClass::TaxOverprint: return QStringLiteral("clsNadrukSkarbowy.DrukujSkarbowy");
    case PrintingClass::CollectiveOrderPrint: return QStringLiteral("clsWydrukZbiorowka.DrukujZbiorowka");
    case PrintingClass::StatementPrint: return QStringLiteral("clsWydrukZbiorowkaWplywy.DrukujZbiorowka");
    case PrintingClass::ReportPrint: return QStringLiteral("clsRaporty.DrukujZbiorowka");
    case PrintingClass::RegisterListPrint: return QStringLiteral("clsRejestr.DrukujListe");
  }
  // Reached only by a value outside the enumeration, since the switch covers every enumerator.
  return {};
}
