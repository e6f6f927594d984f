/*
 * Checks how an AuctionRecord gets into the tb_aukcje table, comes back from it and goes on into a
 * bank transfer. A test starts from pelna_aukcja() or a row inserted by hand, works through the
 * record's own methods, then reads the table with db_row() or loads the row into another record to
 * compare. The last two tests carry the row further: przekaz_aukcje() fills a ChosenAuction from
 * it, and przelew_z_aukcji() turns that into the payment's fields. The expected ids rely on a
 * table and counter that start empty.
 */
#include <gtest/gtest.h>
#include <QSqlRecord>

#include "auctions/AuctionHandOver.h"
#include "auctions/AuctionRecord.h"
#include "domain/AppError.h"
#include "storage/AppState.h"
#include "tests/support/DatabaseRows.h"
#include "tests/support/EngineFixture.h"

namespace {

using AuctionRecordTest = EngineTest;
// A trigger is written in the engine's own language.
using AuctionRecordTestOnAFile = ProgramFolderTest;
FORMULANT_ON_BOTH_ENGINES(AuctionRecordTest);

// Gives each text field a different value, so two columns swapped in a save or a load make
// expect_same() fail. The apostrophe, the line break and the Polish letters must come back
// unchanged. Aukcje_id is left unset because saving assigns it.
AuctionRecord pelna_aukcja() {
  AuctionRecord a;
  a.Aukcje_skrot = "rower";
  a.Aukcje_nr = "123456789";
  a.Aukcje_tytul = "Rower górski O'Neal";
  a.Aukcje_opis = "linia 1\nlinia 2";
  a.Aukcje_kwota = *Money::parse(u"1234,5");
  a.Aukcje_nick = "kupiec_77";
  a.Aukcje_kth_nazwa = "Żółkiewski";
  a.Aukcje_kth_nazwa1 = "Stanisław";
  a.Aukcje_kth_konto_lk = "12";
  a.Aukcje_kth_konto_bank = "12345678";
  a.Aukcje_kth_konto_konto = "0000000012345678";
  a.Aukcje_kth_adres = "ul. Długa 5";
  a.Aukcje_kth_kodP = "30-001";
  a.Aukcje_kth_miejscowosc = "Kraków";
  a.Aukcje_kth_telefon = "600 100 200";
  a.Aukcje_kth_email = "kupiec@example.com";
  a.Aukcje_kth_www = "www.example.com";
  a.Aukcje_gadu_gadu = "1234";
  a.Aukcje_tlen = "kupiec";
  a.Aukcje_spik = "spik";
  a.Aukcje_icq = "999";
  a.Aukcje_notka = "zapłacił";
  a.Aukcje_kth_nazwisko = "Żółkiewski-Nowak";
  a.Aukcje_strona_aukcji = "http://aukcje.example.com/1";
  return a;
}

// Leaves Aukcje_id out on purpose: copy1() keeps the target's id, so two equal auctions may carry
// different ones. A field added to the record is covered once it is both filled in pelna_aukcja()
// and compared here.
void expect_same(const AuctionRecord& a, const AuctionRecord& b) {
  EXPECT_EQ(a.Aukcje_skrot, b.Aukcje_skrot);
  EXPECT_EQ(a.Aukcje_nr, b.Aukcje_nr);
  EXPECT_EQ(a.Aukcje_tytul, b.Aukcje_tytul);
  EXPECT_EQ(a.Aukcje_opis, b.Aukcje_opis);
  EXPECT_EQ(a.Aukcje_kwota, b.Aukcje_kwota);
  EXPECT_EQ(a.Aukcje_nick, b.Aukcje_nick);
  EXPECT_EQ(a.Aukcje_kth_nazwa, b.Aukcje_kth_nazwa);
  EXPECT_EQ(a.Aukcje_kth_nazwa1, b.Aukcje_kth_nazwa1);
  EXPECT_EQ(a.Aukcje_kth_konto_lk, b.Aukcje_kth_konto_lk);
  EXPECT_EQ(a.Aukcje_kth_konto_bank, b.Aukcje_kth_konto_bank);
  EXPECT_EQ(a.Aukcje_kth_konto_konto, b.Aukcje_kth_konto_konto);
  EXPECT_EQ(a.Aukcje_kth_adres, b.Aukcje_kth_adres);
  EXPECT_EQ(a.Aukcje_kth_kodP, b.Aukcje_kth_kodP);
  EXPECT_EQ(a.Aukcje_kth_miejscowosc, b.Aukcje_kth_miejscowosc);
  EXPECT_EQ(a.Aukcje_kth_telefon, b.Aukcje_kth_telefon);
  EXPECT_EQ(a.Aukcje_kth_email, b.Aukcje_kth_email);
  EXPECT_EQ(a.Aukcje_kth_www, b.Aukcje_kth_www);
  EXPECT_EQ(a.Aukcje_gadu_gadu, b.Aukcje_gadu_gadu);
  EXPECT_EQ(a.Aukcje_tlen, b.Aukcje_tlen);
  EXPECT_EQ(a.Aukcje_spik, b.Aukcje_spik);
  EXPECT_EQ(a.Aukcje_icq, b.Aukcje_icq);
  EXPECT_EQ(a.Aukcje_notka, b.Aukcje_notka);
  EXPECT_EQ(a.Aukcje_kth_nazwisko, b.Aukcje_kth_nazwisko);
  EXPECT_EQ(a.Aukcje_strona_aukcji, b.Aukcje_strona_aukcji);
}

// One continuous story whose steps depend on each other: the ids 1, 2 and 3 follow from the order
// of the inserts, and the edit and the delete work on the row stored first.
TEST_P(AuctionRecordTest, StoresUnderTheCounterLoadsEditsAndDeletes) {
  AuctionRecord a = pelna_aukcja();
  a.zapisz_nowa_aukcja();
  EXPECT_EQ(a.Aukcje_id, 1);
  AuctionRecord pusta;
  pusta.zapisz_nowa_aukcja();
  EXPECT_EQ(pusta.Aukcje_id, 2);
  // The counter row holds the next number to give, not the last one given: after ids 1 and 2 it
  // stands at 3.
  EXPECT_EQ(db_row("SELECT tb_nr FROM tb_licznik WHERE tb_nazwa = 'tb_aukcje'")["tb_nr"].toInt(), 3);

  // The amount is whole ten-thousandths; empty texts are stored empty, not NULL.
  const QVariantMap wiersz = db_row("SELECT * FROM tb_aukcje WHERE aukcje_id = 2");
  // 1234,5 times 10000 is 12345000, so no fraction is left in the column.
  EXPECT_EQ(db_row("SELECT aukcje_kwota FROM tb_aukcje WHERE aukcje_id = 1")["aukcje_kwota"].toLongLong(),
            12345000);
  EXPECT_EQ(wiersz["aukcje_kwota"].toLongLong(), 0);
  EXPECT_FALSE(wiersz["aukcje_tytul"].isNull());
  EXPECT_EQ(wiersz["aukcje_tytul"].toString(), "");

  AuctionRecord wczytana;
  // A fresh record is used, so whatever it holds afterwards came from the row and not from the
  // object that was saved.
  ASSERT_TRUE(wczytana.edytuj_wybrany(1));
  EXPECT_EQ(wczytana.Aukcje_id, 1);
  expect_same(wczytana, pelna_aukcja());

  // copy1 leaves the target's id alone.
  AuctionRecord kopia;
  kopia.Aukcje_id = 7;
  wczytana.copy1(kopia);
  EXPECT_EQ(kopia.Aukcje_id, 7);
  expect_same(kopia, wczytana);

  wczytana.Aukcje_tytul = "Rower szosowy";
  wczytana.Aukcje_kwota = *Money::parse(u"99,99");
  // An emptied field has to overwrite the stored address. The table is read directly for this,
  // because a load skips empty columns and would not show the difference.
  wczytana.Aukcje_kth_email.clear();
  wczytana.zapisz_po_edycji_aukcje(1);
  AuctionRecord po_edycji;
  ASSERT_TRUE(po_edycji.edytuj_wybrany(1));
  EXPECT_EQ(po_edycji.Aukcje_tytul, "Rower szosowy");
  EXPECT_EQ(po_edycji.Aukcje_kwota.toText(), "99,99");
  EXPECT_EQ(db_row("SELECT aukcje_kth_email FROM tb_aukcje WHERE aukcje_id = 1")["aukcje_kth_email"], "");
  EXPECT_EQ(po_edycji.Aukcje_strona_aukcji, "http://aukcje.example.com/1");
  // No row has id 42: an update that finds nothing to change throws instead of passing silently.
  EXPECT_THROW(po_edycji.zapisz_po_edycji_aukcje(42), AppError);

  AuctionRecord::usun(1);
  // Loading a missing id returns an empty optional and does not throw.
  EXPECT_FALSE(AuctionRecord().edytuj_wybrany(1));
  EXPECT_EQ(db_count("tb_aukcje"), 1);
  // A deleted number is not given again.
  AuctionRecord trzecia;
  trzecia.zapisz_nowa_aukcja();
  EXPECT_EQ(trzecia.Aukcje_id, 3);
}

// A load writes just the columns that hold something. The row has an empty nick, a NULL e-mail and
// no amount, and in these three cases the record keeps what pelna_aukcja() gave it. A caller that
// reuses a record for another row therefore has to call init_data() first.
TEST_P(AuctionRecordTest, EmptyColumnsLeaveThePropertiesAsTheyWere) {
  stan().baza_danych.exec(
      "INSERT INTO tb_aukcje (aukcje_id, aukcje_tytul, aukcje_nick, aukcje_kth_email) VALUES (5, 'T', '', "
      "NULL)");
  AuctionRecord a = pelna_aukcja();
  ASSERT_TRUE(a.edytuj_wybrany(5));
  EXPECT_EQ(a.Aukcje_id, 5);
  EXPECT_EQ(a.Aukcje_tytul, "T");
  EXPECT_EQ(a.Aukcje_nick, "kupiec_77");
  EXPECT_EQ(a.Aukcje_kth_email, "kupiec@example.com");
  EXPECT_EQ(a.Aukcje_kwota.toText(), "1234,50");

  // init_data() is the way to drop the leftovers: it resets the id, the texts and the amount.
  a.init_data();
  EXPECT_EQ(a.Aukcje_id, 0);
  EXPECT_TRUE(a.Aukcje_kth_kodP.isEmpty());
  EXPECT_EQ(a.Aukcje_kwota, Money());
}

// Taking a number and inserting the row succeed or fail together. The trigger rejects the insert,
// and afterwards the record still has id 0 and the counter table has no row for tb_aukcje.
TEST_F(AuctionRecordTestOnAFile, AFailedInsertTakesNoNumber) {
  stan().baza_danych.exec(
      "CREATE TRIGGER odmowa BEFORE INSERT ON tb_aukcje BEGIN SELECT RAISE(ABORT, 'odmowa'); END");
  AuctionRecord a = pelna_aukcja();
  EXPECT_THROW(a.zapisz_nowa_aukcja(), AppError);
  EXPECT_EQ(a.Aukcje_id, 0);
  EXPECT_TRUE(db_row("SELECT tb_nr FROM tb_licznik WHERE tb_nazwa = 'tb_aukcje'").isEmpty());
}

// The row as the list window holds it for "Użyj".
QSqlRecord wiersz_aukcji(qint32 id) {
  // edytuj_wybrany() also returns the raw row. If the id is missing, the test is marked as failed
  // and an empty record is passed on, so the optional is never read while empty.
  const std::optional<QSqlRecord> w = AuctionRecord().edytuj_wybrany(id);
  EXPECT_TRUE(w);
  return w.value_or(QSqlRecord());
}

TEST_P(AuctionRecordTest, HandsTheAuctionToTheTransfer) {
  AuctionRecord a = pelna_aukcja();
  // The empty postal code makes the joined address show where its separators stand: code, blank,
  // city, blank, street.
  a.Aukcje_kth_kodP.clear();
  a.zapisz_nowa_aukcja();

  ChosenAuction w;
  przekaz_aukcje(wiersz_aukcji(a.Aukcje_id), w);
  EXPECT_EQ(w.aukcje_nick, "kupiec_77");
  EXPECT_EQ(w.aukcje_nr, "123456789");
  EXPECT_EQ(w.aukcje_kwota, "1234,50");
  // Without a postal code the address starts with the blank before the city.
  EXPECT_EQ(w.adres, " Kraków ul. Długa 5");

  const AuctionHandOver p = przelew_z_aukcji(w);
  EXPECT_EQ(p.tytulem, "Aukcja nr:123456789");
  // The first name comes from Aukcje_kth_nazwa1 and is placed before Aukcje_kth_nazwa.
  EXPECT_EQ(p.dost_nazwa, "Stanisław Żółkiewski");
  EXPECT_EQ(p.dost_adres, " Kraków ul. Długa 5");
  EXPECT_EQ(p.dost_lk, "12");
  EXPECT_EQ(p.dost_bank, "12345678");
  EXPECT_EQ(p.dost_konto, "0000000012345678");
  EXPECT_EQ(p.kwota, "1234,50");
}

// The nick and the amount are NULL in the row, so their earlier values stay. The address is
// different: it is built anew from its parts, and with just a city it becomes " Gdańsk", with a
// leading blank and none at the end.
TEST_P(AuctionRecordTest, NullColumnsLeaveTheHandOverAsItWas) {
  stan().baza_danych.exec(
      "INSERT INTO tb_aukcje (aukcje_id, aukcje_nr, aukcje_kth_miejscowosc) VALUES (9, '77', 'Gdańsk')");
  ChosenAuction w;
  w.aukcje_nick = "poprzedni";
  w.aukcje_kwota = "5,00";
  w.adres = "stary adres";
  przekaz_aukcje(wiersz_aukcji(9), w);
  EXPECT_EQ(w.aukcje_nr, "77");
  EXPECT_EQ(w.aukcje_nick, "poprzedni");
  EXPECT_EQ(w.aukcje_kwota, "5,00");
  EXPECT_EQ(w.adres, " Gdańsk");
}

}  // namespace
