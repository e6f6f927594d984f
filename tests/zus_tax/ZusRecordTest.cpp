/*
 * Checks that ZusRecord writes the payment buffer in stan_zus_us() to the document table or the
 * template table and reads a row back into it. Saving takes its data from that shared buffer, so
 * each test fills the buffer first; loading replaces the buffer and then calls the function
 * registered with zarejestruj_pokaz_zus. Failures are seen through the messages collected in
 * `msgs`, the row count and the buffer itself.
 */
#include <gtest/gtest.h>

#include "storage/AppState.h"
#include "tests/support/DatabaseRows.h"
#include "tests/support/ProgramFolderFixture.h"
#include "tests/zus_tax/ZusSample.h"
#include "zus_tax/ZusRecord.h"
#include "zus_tax/ZusTaxState.h"

namespace {

class ZusRecordTest : public ProgramFolderTest {
 protected:
  // The registered lambdas hold references to counters local to a test, so they are removed before
  // anything later could call them.
  void TearDown() override {
    zarejestruj_pokaz_zus(nullptr);
    ProgramFolderTest::TearDown();
  }

  // The sample as a template keeps it, with its state and payer.
  static ZusPayment pelny() {
    ZusPayment d = przykladowy_zus();
    // A template splits the account into 2 check digits and 24 further digits and keeps all 26 in
    // celkontozus as well, so the sample's own rachkontozus is overwritten.
    d.lkkontozus = "83";
    d.rachkontozus = "101010230000261395100000";
    d.celkontozus = "83101010230000261395100000";
    d.bufor = DocumentState::WorkingCopy;
    d.id_platnik = "42";
    return d;
  }
};

TEST_F(ZusRecordTest, ADocumentAndATemplateAreStoredWholeAndLoadBackIntoTheBuffer) {
  for (const bool cykl : {false, true}) {
    SCOPED_TRACE(cykl ? "kartotekazuscykl" : "kartotekazus");
    const QString tabela = cykl ? "kartotekazuscykl" : "kartotekazus";
    stan_zus_us().biezacy_zus = pelny();
    ZusRecord zus;
    ASSERT_TRUE(cykl ? zus.zapisz_kartoteka_cykl() : zus.zapisz_kartoteka());

    const QVariantMap r = db_row("SELECT * FROM " + tabela);
    EXPECT_EQ(r["rachkontozus"].toString(), "101010230000261395100000");
    EXPECT_EQ(r["nazwacdplatnik"].toString(), "Kraków Długa 5/7");
    EXPECT_EQ(r["data"].toString(), "2009-03-05");
    EXPECT_EQ(r["nrdecyzji"].toString(), "DEC 7");
    EXPECT_EQ(r["bufor"].toInt(), 1);
    // The buffer holds the payer id as text, and the table gives it back as a number.
    EXPECT_EQ(r["id_platnik"].toInt(), 42);

    int pokazano = 0;
    zarejestruj_pokaz_zus([&pokazano] { ++pokazano; });
    stan_zus_us().biezacy_zus = ZusPayment{};
    // Set to the opposite of what is expected after loading: if the load left the state alone,
    // WorkingCopy would still be here. Approved shows that the buffer was replaced and the row's
    // stored 1 was not taken over.
    stan_zus_us().biezacy_zus.bufor = DocumentState::WorkingCopy;
    const qint32 nr = r["nr_id"].toInt();
    cykl ? zus.edytuj_wybrany_cykl(nr) : zus.edytuj_wybrany(nr);
    ZusPayment oczekiwany = pelny();
    oczekiwany.bufor = DocumentState::Approved;  // the state is not loaded
    const ZusPayment& b = stan_zus_us().biezacy_zus;
    EXPECT_EQ(b.lkkontozus, oczekiwany.lkkontozus);
    EXPECT_EQ(b.celkontozus, oczekiwany.celkontozus);
    EXPECT_EQ(b.numeriduzup, oczekiwany.numeriduzup);
    EXPECT_EQ(b.typwplaty, oczekiwany.typwplaty);
    EXPECT_EQ(b.kwota, oczekiwany.kwota);
    // A template gives today's date to the document made from it.
    EXPECT_EQ(b.data, cykl ? QDate::currentDate() : oczekiwany.data);
    EXPECT_EQ(b.nrdecyzji, oczekiwany.nrdecyzji);
    EXPECT_EQ(b.id_platnik, "42");
    EXPECT_EQ(b.bufor, DocumentState::Approved);
    // One load shows the payment once; the counter starts again at 0 for each table.
    EXPECT_EQ(pokazano, 1);
  }
  EXPECT_TRUE(msgs.shown.empty());
}

TEST_F(ZusRecordTest, EmptyTextsStayNullAndLoadingReplacesTheWholeBuffer) {
  ZusPayment d;
  d.nazwaplatnik = "Sam";
  d.data = QDate(2010, 1, 2);
  stan_zus_us().biezacy_zus = d;
  ASSERT_TRUE(ZusRecord().zapisz_kartoteka());
  const QVariantMap r = db_row("SELECT * FROM kartotekazus");
  for (const char* k : {"lkkontozus", "rachkontozus", "nipplatnik", "kwota", "nrdecyzji", "id_platnik"}) {
    EXPECT_TRUE(r[k].isNull()) << k;
  }
  EXPECT_EQ(r["bufor"].toInt(), 0);

  // A field the row leaves empty does not keep what the buffer held before.
  stan_zus_us().biezacy_zus = pelny();
  ZusRecord().edytuj_wybrany(r["nr_id"].toInt());
  EXPECT_EQ(stan_zus_us().biezacy_zus.nazwaplatnik, "Sam");
  EXPECT_TRUE(stan_zus_us().biezacy_zus.kwota.isEmpty());
  EXPECT_TRUE(stan_zus_us().biezacy_zus.id_platnik.isEmpty());
}

TEST_F(ZusRecordTest, FailuresShowTheErrorBoxAndLeaveNoRow) {
  // A payer id that is no number stops the write before anything lands.
  stan_zus_us().biezacy_zus = pelny();
  stan_zus_us().biezacy_zus.id_platnik = "x1";
  EXPECT_FALSE(ZusRecord().zapisz_kartoteka());
  EXPECT_EQ(db_count("kartotekazus"), 0);
  // The messages are not cleared within this test, so the count grows by one with each failure and
  // the index moves along with it.
  ASSERT_EQ(msgs.shown.size(), 1u);
  EXPECT_TRUE(msgs.shown[0].text.endsWith("; Klasa: clsZus;Funkcja:zapisz_nowy_rekord"));

  // The table is gone: the save names its own operation.
  stan().baza_danych.dropTable("kartotekazuscykl");
  stan_zus_us().biezacy_zus = pelny();
  EXPECT_FALSE(ZusRecord().zapisz_kartoteka_cykl());
  ASSERT_EQ(msgs.shown.size(), 2u);
  EXPECT_TRUE(msgs.shown[1].text.endsWith(";Funkcja:zapisz_kartoteka_cykl"));

  // A number with no row: nothing is shown on the screen, the buffer stays.
  int pokazano = 0;
  zarejestruj_pokaz_zus([&pokazano] { ++pokazano; });
  // No row was stored in this table, so any number is missing; the failed load must neither call
  // the registered function nor empty the buffer.
  ZusRecord().edytuj_wybrany(999);
  EXPECT_EQ(pokazano, 0);
  EXPECT_EQ(stan_zus_us().biezacy_zus.nazwaplatnik, "Firma Kowalski");
  ASSERT_EQ(msgs.shown.size(), 3u);
  EXPECT_TRUE(msgs.shown[2].text.endsWith(";Funkcja:edytuj_do_zmiennej"));
}

}  // namespace
