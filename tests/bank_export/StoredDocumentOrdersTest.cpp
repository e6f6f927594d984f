/*
 * Checks that rows of the stored document tables are read as payment orders for the bank export,
 * and that the export date is written back to them. A test inserts a raw row by SQL, takes its
 * number and hands it with a DocumentKind to zlecenie_z_dokumentu, then compares the order field
 * by field. Some orders go on to eksport_elixir or bledy_zlecenia, which shows that what was read
 * can also be sent. The last test covers oznacz_eksport and data_eksportu on the same tables.
 */
#include <gtest/gtest.h>

#include "tests/bank_export/QtPrinting.h"

#include "bank_export/ElixirWriter.h"
#include "bank_export/OrderCheck.h"
#include "bank_export/StoredDocumentOrders.h"
#include "domain/AppError.h"
#include "storage/AppState.h"
#include "tests/support/ProgramFolderFixture.h"

namespace {

class DokumentyDoEksportu : public ProgramFolderTest {
 protected:
  Database& db() { return stan().baza_danych; }

  // Takes the highest nr_id as the row just added, so it has to be called right after the insert
  // into the same table. A table name cannot be bound as a parameter, so it is put into the text;
  // pass only literals. On an empty table max gives NULL and the result is 0.
  qint32 ostatni(const char* tabela) {
    QSqlQuery q = db().exec(QStringLiteral("SELECT max(nr_id) FROM %1").arg(QLatin1String(tabela)));
    q.next();
    return q.value(0).toInt();
  }

  // Stores one transfer and returns its number. An empty vat is stored as NULL, while the
  // supplier's NIP and the invoice number are filled in either way, so the VAT amount alone tells
  // a split payment from a plain transfer. The payee's name holds an apostrophe and a semicolon,
  // which come back unchanged only if values are bound and not pasted into the SQL.
  qint32 przelew(const QString& kwota, const QString& vat = QString()) {
    db().exec(
        QStringLiteral("INSERT INTO kartoteka (data, my_nazwa, my_adres, my_lk, my_bank, my_konto, "
                       "dost_nazwa, dost_adres, dost_lk, dost_bank, dost_konto, tytulem, tytulemcd, kwota, "
                       "mpp_vat, mpp_nip, mpp_faktura, bufor) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0)"),
        {QStringLiteral("2026-12-16"), QStringLiteral("Firma Łódź Sp. z o.o."), QStringLiteral("90-001 Łódź"),
         QStringLiteral("60"), QStringLiteral("10201026"), QStringLiteral("0000042270201111"),
         QStringLiteral("O'Brien; DROP TABLE kartoteka"), QString(), QStringLiteral("46"),
         QStringLiteral("11402004"), QStringLiteral("0000350200000001"), QStringLiteral("Faktura 1"),
         QStringLiteral("marzec"), kwota, vat.isEmpty() ? QVariant() : QVariant(vat),
         QStringLiteral("1234563218"), QStringLiteral("FV 1/2026")});
    return ostatni("kartoteka");
  }
};

TEST_F(DokumentyDoEksportu, BankTransferAndSplitPaymentRead) {
  const auto z = zlecenie_z_dokumentu(db(), {DocumentKind::Transfer, przelew(QStringLiteral("1234,5"))});
  ASSERT_TRUE(z.has_value());
  EXPECT_EQ(z->rodzaj, OrderKind::Transfer);
  EXPECT_EQ(z->platnik.nazwa, "Firma Łódź Sp. z o.o.");
  EXPECT_EQ(z->platnik.adres, QStringList{"90-001 Łódź"});
  // The account is stored in three columns and joined in order: 60, 10201026 and 0000042270201111
  // give the 26 digits.
  EXPECT_EQ(z->platnik.rachunek, "60102010260000042270201111");
  EXPECT_EQ(z->odbiorca.nazwa, "O'Brien; DROP TABLE kartoteka");
  // An empty address column gives an empty list, not a list with one empty line.
  EXPECT_TRUE(z->odbiorca.adres.isEmpty());
  EXPECT_EQ(z->odbiorca.rachunek, "46114020040000350200000001");
  // A single digit after the comma counts as tens of grosze: "1234,5" is 1234,50, so 123450.
  EXPECT_EQ(z->kwotaGrosze, 123450);
  EXPECT_EQ(z->tytul, (QStringList{"Faktura 1", "marzec"}));
  EXPECT_EQ(z->dataWykonania, QDate(2026, 12, 16));
  EXPECT_EQ(z->identyfikator.left(2), "P-");

  const auto mpp = zlecenie_z_dokumentu(db(), {DocumentKind::Transfer, przelew("123,00", "23,00")});
  ASSERT_TRUE(mpp.has_value());
  // The row differs from the first in its amount and in having a VAT amount, and the VAT is what
  // changes the kind.
  EXPECT_EQ(mpp->rodzaj, OrderKind::SplitPayment);
  EXPECT_EQ(mpp->mpp.kwotaVatGrosze, 2300);
  EXPECT_EQ(mpp->mpp.nipDostawcy, "1234563218");
  EXPECT_EQ(mpp->mpp.numerFaktury, "FV 1/2026");
  EXPECT_EQ(eksport_elixir({*z, *mpp}).zapisane, 2);

  // A number with no row gives no order at all, unlike the unreadable amount below, where the
  // order exists.
  EXPECT_FALSE(zlecenie_z_dokumentu(db(), {DocumentKind::Transfer, 999}).has_value());
  // The decimal separator is a comma, so "12.50" is not read as 1250 grosze but becomes 0.
  const auto zla = zlecenie_z_dokumentu(db(), {DocumentKind::Transfer, przelew(QStringLiteral("12.50"))});
  EXPECT_EQ(zla->kwotaGrosze, 0) << "an amount that is no amount is left out by the checks";
}

TEST_F(DokumentyDoEksportu, ZusDocumentToAFundOrToAContributionAccount) {
  // Adds a ZUS document in which only the payee account varies. With an empty lk the column is
  // NULL and rachunek must hold all 26 digits; otherwise lk holds the two check digits and
  // rachunek the other 24.
  const auto dodaj = [&](const QString& lk, const QString& rachunek) {
    db().exec(QStringLiteral(
                  "INSERT INTO kartotekazus (data, lkkontozus, rachkontozus, nazwaplatnik, nazwacdplatnik, "
                  "nipplatnik, lkplatnik, bankplatnik, rachunekplatnik, iduzup, numeriduzup, deklaracja1, "
                  "deklaracja2, nrdeklaracji, typwplaty, kwota, nrdecyzji, bufor) "
                  "VALUES ('2026-12-10', ?, ?, 'Jan Kowalski', 'ul. Krótka 1', '5252248481', '60', "
                  "'10201026', '0000042270201111', 'P', '80010112345', '2026', '11', '01', 'S', "
                  "'1732,98', '', 0)"),
              {lk.isEmpty() ? QVariant() : QVariant(lk), rachunek});
    return ostatni("kartotekazus");
  };
  const auto fundusz =
      zlecenie_z_dokumentu(db(), {DocumentKind::Zus, dodaj({}, "83101010230000261395100000")});
  ASSERT_TRUE(fundusz.has_value());
  EXPECT_EQ(fundusz->rodzaj, OrderKind::ZusFunds);
  EXPECT_EQ(fundusz->zus.nip, "5252248481");
  EXPECT_EQ(fundusz->zus.typIdentyfikatora, QLatin1Char('P'));
  EXPECT_EQ(fundusz->zus.identyfikator, "80010112345");
  EXPECT_EQ(fundusz->zus.typWplaty, QLatin1Char('S'));
  // Joined from the year 2026, the month 11 and the number 01, which are separate columns.
  EXPECT_EQ(fundusz->zus.deklaracja, "20261101");
  EXPECT_EQ(fundusz->kwotaGrosze, 173298);
  // The declaration data travels in the zus fields, so a fund payment needs no title.
  EXPECT_TRUE(fundusz->tytul.isEmpty());

  // A template's split account (check digits apart) reads as the whole account.
  const auto podzielony =
      zlecenie_z_dokumentu(db(), {DocumentKind::Zus, dodaj("78", "101010230000261395200000")});
  EXPECT_EQ(podzielony->odbiorca.rachunek, "78101010230000261395200000");
  EXPECT_EQ(podzielony->rodzaj, OrderKind::ZusFunds);

  // The row is the same as the first but for the account, so it is the account that decides
  // between ZusFunds and ZusNrs. An NRS order carries the NIP, declaration and payment type as
  // title lines.
  const auto nrs = zlecenie_z_dokumentu(db(), {DocumentKind::Zus, dodaj({}, "21124000010000000000000001")});
  EXPECT_EQ(nrs->rodzaj, OrderKind::ZusNrs);
  EXPECT_EQ(nrs->tytul, (QStringList{"Składki ZUS, NIP 5252248481", "deklaracja 20261101, typ wpłaty S"}));
  // A payment with its own title sends that title.
  const qint32 zTytulem = dodaj({}, "21124000010000000000000001");
  db().exec(QStringLiteral("UPDATE kartotekazus SET tytul = 'Składki ZUS 11/2026' WHERE nr_id = ?"),
            {zTytulem});
  EXPECT_EQ(zlecenie_z_dokumentu(db(), {DocumentKind::Zus, zTytulem})->tytul,
            QStringList{"Składki ZUS 11/2026"});
  // The fund accounts were closed on 1 January 2018: a document of later
  // date does not go to the bank, and says why; an older one may.
  const ExportResult wynik = eksport_elixir({*fundusz, *podzielony, *nrs});
  // The three documents are dated 10 December 2026. The two to fund accounts are skipped, and the
  // one to the contribution account is written.
  EXPECT_EQ(wynik.zapisane, 1);
  ASSERT_EQ(wynik.pominiete.size(), 2);
  EXPECT_TRUE(wynik.pominiete[0].opis().contains("rachunki funduszy ZUS zamknięto 1 stycznia 2018"))
      << wynik.pominiete[0].opis().toStdString();
  // The same fund account with a date of 15 December 2017, before the closing, leaves odmowa, the
  // reason for refusing, empty.
  const qint32 stary = dodaj({}, "83101010230000261395100000");
  db().exec(QStringLiteral("UPDATE kartotekazus SET data = '2017-12-15' WHERE nr_id = ?"), {stary});
  EXPECT_TRUE(zlecenie_z_dokumentu(db(), {DocumentKind::Zus, stary})->odmowa.isEmpty());
}

TEST_F(DokumentyDoEksportu, TaxDocumentRead) {
  db().exec(QStringLiteral(
      "INSERT INTO kartotekaskarbowy (data, nazwaus, nazwacdus, uslk, usbank, usrachunek, nazwaplatnik, "
      "lkplatnik, "
      "bankplatnik, rachunekplatnik, iduzup, typiduzup, rokokresu, typokresu, nrokresu, symbolformularza, "
      "identyfikacjazobowiazania, kwota, bufor) VALUES ('2026-12-20', 'Urząd Skarbowy', 'Łódź-Bałuty', '75', "
      "'10500086', '1000009012345678', 'Firma', '60', '10201026', '0000042270201111', '5252248481', 'N', "
      "'26', "
      "'M', '11', 'VAT7', '', '9876', 0)"));
  const auto z = zlecenie_z_dokumentu(db(), {DocumentKind::Tax, ostatni("kartotekaskarbowy")});
  ASSERT_TRUE(z.has_value());
  EXPECT_EQ(z->rodzaj, OrderKind::Tax);
  EXPECT_EQ(z->odbiorca.rachunek, "75105000861000009012345678");
  EXPECT_EQ(z->podatek.typIdentyfikatora, QLatin1Char('N'));
  // Built from the year 26, the period type M and the number 11.
  EXPECT_EQ(z->podatek.okres, "26M11");
  EXPECT_EQ(z->podatek.symbolFormularza, "VAT7");
  // An amount without a comma is whole złoty: "9876" is 987600 grosze.
  EXPECT_EQ(z->kwotaGrosze, 987600);
  EXPECT_EQ(z->dataWykonania, QDate(2026, 12, 20));

  // A payment to the micro-account with no office named goes to the bank
  // under the name banks give it; one for no period says "0".
  db().exec(QStringLiteral(
      "INSERT INTO kartotekaskarbowy (data, uslk, usbank, usrachunek, nazwaplatnik, lkplatnik, bankplatnik, "
      "rachunekplatnik, iduzup, typiduzup, symbolformularza, kwota, bufor) VALUES ('2026-12-20', '88', "
      "'10100071', '2222856734621500', 'Firma', '60', '10201026', '0000042270201111', '8567346215', 'N', "
      "'PIT-4R ', '100', 0)"));
  const auto mikro = zlecenie_z_dokumentu(db(), {DocumentKind::Tax, ostatni("kartotekaskarbowy")});
  ASSERT_TRUE(mikro.has_value());
  // The row leaves the office name and all period columns unset, so this name, the address line
  // and the period "0" are filled in while reading.
  EXPECT_EQ(mikro->odbiorca.nazwa, "Urząd Skarbowy");
  EXPECT_EQ(mikro->odbiorca.adres, QStringList{"Mikrorachunek podatkowy"});
  EXPECT_EQ(mikro->podatek.okres, "0");
  // The stored symbol ends in a blank, which must not reach the bank.
  EXPECT_EQ(mikro->podatek.symbolFormularza, "PIT-4R");
  // The filled-in values have to satisfy the order checks too, not only look right.
  EXPECT_TRUE(bledy_zlecenia(*mikro, 999999999).isEmpty()) << bledy_zlecenia(*mikro, 999999999).join("; ").toStdString();
}

// oznacz_eksport marks a list of documents as one action: either each gets the date or none does.
TEST_F(DokumentyDoEksportu, ExportDateMarkedTogetherOrNotAtAll) {
  const StoredDocument a{DocumentKind::Transfer, przelew("1,00")};
  const StoredDocument b{DocumentKind::Transfer, przelew("2,00")};
  // A document that was never exported gives an invalid date.
  EXPECT_FALSE(data_eksportu(db(), a).isValid());
  oznacz_eksport(db(), {a, b}, QDate(2026, 12, 15));
  EXPECT_EQ(data_eksportu(db(), a), QDate(2026, 12, 15));
  EXPECT_EQ(data_eksportu(db(), b), QDate(2026, 12, 15));

  // A table that cannot take the mark rolls the whole action back.
  db().exec(QStringLiteral("ALTER TABLE kartotekazus DROP COLUMN eksport"));
  // The transfer comes first in the list, so its new date could already be set when the ZUS table
  // fails for want of the eksport column. Its date must still be the 15th afterwards, not the
  // 16th; with the order turned round the test would not prove the rollback.
  EXPECT_THROW(oznacz_eksport(db(), {a, {DocumentKind::Zus, 1}}, QDate(2026, 12, 16)), AppError);
  EXPECT_EQ(data_eksportu(db(), a), QDate(2026, 12, 15));
}

}  // namespace
