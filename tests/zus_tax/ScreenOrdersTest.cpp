/*
 * Checks how the payments typed on the ZUS and tax screens turn into payment orders and then into
 * a bank file. Two payments are filled by hand, the values each conversion derives are checked,
 * and both orders then go through the Elixir export together. The export result tells how many
 * orders were written and which were left out, so the same ZUS payment dated on either side of the
 * closing date shows both outcomes.
 */
#include <gtest/gtest.h>

#include "bank_export/ElixirWriter.h"
#include "zus_tax/ScreenOrders.h"
#include "zus_tax/TaxPayment.h"
#include "zus_tax/ZusPayment.h"

namespace {

// The payment on the ZUS and tax screens becomes an order the bank file takes.
TEST(ZleceniaZEkranu, ZusAndTaxPaymentsBecomeOrders) {
  ZusPayment zus;
  zus.rachkontozus = QStringLiteral("83101010230000261395100000");
  zus.nazwaplatnik = QStringLiteral("Jan Kowalski");
  zus.nipplatnik = QStringLiteral("5252248481");
  zus.lkplatnik = QStringLiteral("60");
  zus.bankplatnik = QStringLiteral("10201026");
  zus.rachunekplatnik = QStringLiteral("0000042270201111");
  zus.iduzup = QStringLiteral("P");
  zus.numeriduzup = QStringLiteral("80010112345");
  zus.deklaracja1 = QStringLiteral("2026");
  zus.deklaracja2 = QStringLiteral("11");
  zus.nrdeklaracji = QStringLiteral("01");
  zus.typwplaty = QStringLiteral("S");
  zus.kwota = QStringLiteral("1732,98");
  zus.data = QDate(2026, 12, 15);
  const PaymentOrder z = zlecenie_z_ekranu_zus(zus);
  EXPECT_EQ(z.rodzaj, OrderKind::ZusFunds);
  // The amount is text with a decimal comma and becomes a whole number of grosze: 1732,98 gives
  // 173298.
  EXPECT_EQ(z.kwotaGrosze, 173298);
  EXPECT_EQ(z.zus.deklaracja, "20261101");
  EXPECT_EQ(z.dataWykonania, QDate(2026, 12, 15));

  TaxPayment us;
  us.nazwaus = QStringLiteral("Urząd Skarbowy Łódź-Bałuty");
  us.uslk = QStringLiteral("75");
  us.usbank = QStringLiteral("10500086");
  us.usrachunek = QStringLiteral("1000009012345678");
  us.kwota = QStringLiteral("9876,00");
  us.nazwaplatnik = QStringLiteral("Jan Kowalski");
  us.lkplatnik = QStringLiteral("60");
  us.bankplatnik = QStringLiteral("10201026");
  us.rachunekplatnik = QStringLiteral("0000042270201111");
  us.iduzup = QStringLiteral("5252248481");
  us.typiduzup = QStringLiteral("N");
  us.rokokresu = QStringLiteral("26");
  us.typokresu = QStringLiteral("M");
  us.nrokresu = QStringLiteral("11");
  us.symbolformularza = QStringLiteral("VAT7");
  // A tax payment gets its date as an argument, while the ZUS one above carries it in its data
  // field. The period is joined from year, type and number: 26, M and 11 give 26M11.
  const PaymentOrder p = zlecenie_z_ekranu_podatku(us, QDate(2026, 12, 20));
  EXPECT_EQ(p.rodzaj, OrderKind::Tax);
  EXPECT_EQ(p.podatek.okres, "26M11");
  EXPECT_EQ(p.dataWykonania, QDate(2026, 12, 20));

  // The ZUS fund accounts were closed in 2018: a payment to one dated
  // later stays out of the file with the reason; one before may go.
  const ExportResult wynik = eksport_elixir({z, p});
  EXPECT_EQ(wynik.zapisane, 1);
  ASSERT_EQ(wynik.pominiete.size(), 1);
  EXPECT_TRUE(wynik.pominiete[0].opis().contains("zamknięto 1 stycznia 2018")) << wynik.pominiete[0].opis().toStdString();
  zus.data = QDate(2017, 12, 15);
  EXPECT_EQ(eksport_elixir({zlecenie_z_ekranu_zus(zus), p}).zapisane, 2);
}

}  // namespace
