/*
 * Builds ready payment orders for the tests, one function for each kind of order. Most start from
 * a common payer and execution date and then add their own payee, amount and kind-specific part;
 * the split payment starts from the ordinary transfer instead. Amounts are in grosze. Each call
 * returns a new object, so a test may change its copy freely.
 */
#include "tests/bank_export/SampleOrders.h"

namespace probki {

namespace {

PaymentOrder podstawa(const QString& id) {
  PaymentOrder z;
  z.identyfikator = id;
  z.platnik = {QStringLiteral("Firma Łódź Sp. z o.o."),
               {QStringLiteral("ul. Piotrkowska 1"), QStringLiteral("90-001 Łódź")},
               kRachunekFirmy};
  z.dataWykonania = QDate(2026, 12, 16);
  return z;
}

}  // namespace

PaymentOrder przelew() {
  // rodzaj is not set here, so the order keeps the kind PaymentOrder starts with.
  PaymentOrder z = podstawa(QStringLiteral("P/1"));
  z.odbiorca = {QStringLiteral("Hurtownia Żółw"),
                {QStringLiteral("ul. Długa 5"), QStringLiteral("00-950 Warszawa")},
                kRachunekHurtowni};
  z.kwotaGrosze = 123456;
  // The second title line has a blank at both ends, so code given this order has to cope with
  // untrimmed text.
  z.tytul = {QStringLiteral("Faktura FV 12/2026"), QStringLiteral(" za usługi ")};
  return z;
}

PaymentOrder zus_nrs() {
  PaymentOrder z = podstawa(QStringLiteral("Z/1"));
  z.rodzaj = OrderKind::ZusNrs;
  z.odbiorca = {QStringLiteral("Zakład Ubezpieczeń Społecznych"), {}, kRachunekNrs};
  z.kwotaGrosze = 173298;
  z.tytul = {QStringLiteral("Składki 11/2026")};
  return z;
}

PaymentOrder zus_fundusze() {
  PaymentOrder z = podstawa(QStringLiteral("Z/2"));
  z.rodzaj = OrderKind::ZusFunds;
  z.odbiorca = {QStringLiteral("ZUS"), {}, kRachunekZus};
  z.kwotaGrosze = 50000;
  z.zus = {QStringLiteral("5252248481"), QLatin1Char('R'), QStringLiteral("012345678"), QLatin1Char('S'),
           QStringLiteral("20261101"),   QString()};
  return z;
}

PaymentOrder podatek() {
  PaymentOrder z = podstawa(QStringLiteral("US/1"));
  z.rodzaj = OrderKind::Tax;
  z.odbiorca = {QStringLiteral("Urząd Skarbowy Łódź-Bałuty"), {}, kRachunekUrzedu};
  z.kwotaGrosze = 987600;
  z.podatek = {QLatin1Char('N'), QStringLiteral("5252248481"), QStringLiteral("26M11"),
               QStringLiteral("VAT7"), QString()};
  return z;
}

PaymentOrder podzielona_platnosc() {
  // Payee and payer come from the transfer. The VAT of 23000 is part of the 123000 and not on top
  // of it: 1000,00 net and 230,00 VAT.
  PaymentOrder z = przelew();
  z.identyfikator = QStringLiteral("MPP/1");
  z.rodzaj = OrderKind::SplitPayment;
  z.kwotaGrosze = 123000;
  z.tytul = {QStringLiteral("zapłata")};
  z.mpp = {23000, QStringLiteral("1234563218"), QStringLiteral("FV 1/12/2026")};
  return z;
}

}  // namespace probki
