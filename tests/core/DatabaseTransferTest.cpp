/*
 * Moves the database of a program folder to an empty server database and back, and compares the
 * rows before and after as text. SetUp fills the file with rows that are awkward to copy, keeps a
 * snapshot in przed_ and closes the connection, since a move refuses a file that is open
 * elsewhere. The tests then call the przenoszenie functions and look at the result, the contents
 * of the target and the ini setting that picks the database. A refused or failed move has to leave
 * that setting unchanged.
 */
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSqlQuery>

#include "storage/AppState.h"
#include "storage/ContractorSearchKeys.h"
#include "storage/DatabaseServerSettings.h"
#include "storage/DatabaseTransfer.h"
#include "storage/IniFile.h"
#include "storage/Schema.h"
#include "storage/SqlText.h"
#include "app/StartUp.h"
#include "tests/support/DatabaseRows.h"
#include "tests/support/ProgramFolderFixture.h"
#include "tests/support/TestServer.h"

namespace {

// The database file of a program folder, moved to an empty database on the
// test server and back into a new file.
class DatabaseTransferTest : public ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    // A fatal failure in the base set-up only leaves that function, so it has to be asked about
    // here before its database is used.
    if (HasFatalFailure()) return;
    const QString powod = test_server::skip_reason();
    // Without a test server the set-up ends here and serwer_ stays null. GoogleTest then does not
    // run the test body.
    if (!powod.isEmpty()) GTEST_SKIP() << powod.toStdString();
    serwer_ = std::make_unique<test_server::FreshDatabase>();
    Database& db = stan().baza_danych;
    // One transaction for all the rows spares SQLite a separate commit, with its disk write, for
    // each of the several hundred inserts.
    Transaction tx(db);
    // Documents with gaps in their keys, Polish texts, NULLs, an empty text
    // where a date belongs, a contractor and a counter.
    for (int i = 1; i <= 450; ++i) {
      // Keys run 3, 6, 9 up to 1350, so a copy that numbered the rows afresh would be noticed.
      // Every seventh row has NULL for tytulem.
      db.exec(QStringLiteral("INSERT INTO kartoteka (nr_id, data, kwota, dost_nazwa, tytulem, id_my, bufor) "
                             "VALUES (?, ?, ?, ?, ?, ?, ?)"),
              {i * 3, QDate(2025, 1, 1).addDays(i).toString(Qt::ISODate), QStringLiteral("%1,25").arg(i),
               QStringLiteral("Zakład Łączności „Żuraw” nr %1").arg(i),
               i % 7 ? QVariant(QStringLiteral("tytuł")) : QVariant(), i % 10, i % 2});
    }
    db.exec(
        QStringLiteral("INSERT INTO kartotekazus (data, kwota, nrdecyzji, bufor) VALUES ('', '1,00', ?, 0)"),
        {QString(50, QLatin1Char('d'))});
    db.exec(QStringLiteral("INSERT INTO kontrach (skrot, nazwa, czypracownik, %1) VALUES ('Ćma', "
                           "'Ćma sp. z o.o.', 0, ?, ?, ?, ?)")
                .arg(klucze_kontrahenta::kolumny(QStringLiteral("kontrach")).join(QStringLiteral(", "))),
            klucze_kontrahenta::wartosci(QStringLiteral("Ćma"), QStringLiteral("Ćma sp. z o.o."), {}, {}));
    // Two calls hand out 1 and 2 and leave 3 stored as the next number.
    nastepny_numer(db, QStringLiteral("tb_aukcje"));
    nastepny_numer(db, QStringLiteral("tb_aukcje"));
    tx.commit();
    // Taken after the commit and before the close, so the snapshot holds exactly what the move
    // will find in the file.
    przed_ = all_rows(db);
    db.close();
  }
  // The server database is released only after the base class has finished with its own state.
  // After a skipped set-up the pointer is null and the reset does nothing.
  void TearDown() override {
    ProgramFolderTest::TearDown();
    serwer_.reset();
  }

  // Valid only once SetUp has created serwer_, since it dereferences the pointer.
  const DatabaseServer& server() const { return serwer_->server(); }

  std::unique_ptr<test_server::FreshDatabase> serwer_;
  QStringList przed_;
};

TEST_F(DatabaseTransferTest, MovesTheFileToTheServerAndBackWithEveryRow) {
  QString blad;
  ASSERT_TRUE(przenoszenie::przenies_na_serwer(databaseFile(), server(), {}, ini(), &blad))
      << blad.toStdString();
  // The move itself writes the new kind and server to the ini file, which is what the start below
  // reads.
  const DatabaseServerSettings u = czytaj_ustawienia_bazy(ini());
  EXPECT_EQ(u.rodzaj, DatabaseKind::Server);
  EXPECT_EQ(u.serwer, server());

  // The program starts on the server and finds what the file held.
  ASSERT_EQ(jak_tam_baza(ini()), DatabaseState::Accepted);
  Database& db = stan().baza_danych;
  ASSERT_TRUE(db.isServer());
  QStringList naSerwerze = all_rows(db);
  // The empty date became NULL; everything else is as it was.
  QStringList oczekiwane = przed_;
  // The key is followed by the date, so two bars in a row mean an empty text there. The pattern is
  // tied to key 1, the only kartotekazus row SetUp writes.
  oczekiwane.replaceInStrings(QRegularExpression("^kartotekazus\\|1\\|\\|"),
                              QStringLiteral("kartotekazus|1|NULL|"));
  EXPECT_EQ(naSerwerze, oczekiwane);
  // The keys go on after the highest copied one, and so do the counters.
  EXPECT_EQ(db.insert(QStringLiteral("INSERT INTO kartoteka (data, bufor) VALUES ('2026-01-01', 0)"), {},
                      QStringLiteral("nr_id")),
            1351);
  EXPECT_EQ(nastepny_numer(db, QStringLiteral("tb_aukcje")), 3);
  // Takes back the two probes above: the extra document, and the counter, which they had moved on
  // to 4.
  db.exec(QStringLiteral("DELETE FROM kartoteka WHERE nr_id = 1351"));
  db.exec(QStringLiteral("UPDATE tb_licznik SET tb_nr = 3"));
  // Read again, because the way back is compared with what the server holds now, including the
  // NULL date, and not with the first file.
  naSerwerze = all_rows(db);
  db.close();

  // A new folder, so the file of the first move stays where it was and cannot be mistaken for the
  // result.
  const QString folder = this->folder() + QStringLiteral("/z_serwera");
  ASSERT_TRUE(QDir().mkpath(folder));
  ASSERT_TRUE(przenoszenie::przenies_do_pliku(server(), {}, folder, ini(), &blad)) << blad.toStdString();
  EXPECT_EQ(czytaj_ustawienia_bazy(ini()).rodzaj, DatabaseKind::File);
  // The setting holds the folder, not the path of the database file in it.
  EXPECT_EQ(czytaj_ini(QStringLiteral("sciezka_bazy"), QStringLiteral("baza"), ini()), folder);
  ASSERT_EQ(jak_tam_baza(ini()), DatabaseState::Accepted);
  EXPECT_FALSE(stan().baza_danych.isServer());
  EXPECT_EQ(all_rows(stan().baza_danych), naSerwerze);
  EXPECT_TRUE(msgs.shown.empty());
}

// A file made before the keys of the contractor list: the copy on the
// server has them, filled in from the rows' texts.
TEST_F(DatabaseTransferTest, AFileWithoutTheContractorKeysGetsThemOnTheServer) {
  {
    // The block ends this connection before the move, which refuses a file that is still open.
    Database plik(QStringLiteral("plik"));
    ASSERT_TRUE(plik.open(databaseFile()));
    plik.exec(QStringLiteral("DROP INDEX ix_kontrach_klucz_skrotu"));
    plik.exec(QStringLiteral("DROP INDEX ix_kontrach_klucz_nazwy"));
    for (const QString& k : klucze_kontrahenta::kolumny(QStringLiteral("kontrach"))) {
      plik.exec(QStringLiteral("ALTER TABLE kontrach DROP COLUMN ") + k);
    }
  }
  QString blad;
  ASSERT_TRUE(przenoszenie::przenies_na_serwer(databaseFile(), server(), {}, ini(), &blad))
      << blad.toStdString();
  // A connection of its own, because this test does not start the program on the server.
  Database serwer(QStringLiteral("serwer"));
  ASSERT_TRUE(serwer.openServer(server()));
  QSqlQuery q = serwer.exec(QStringLiteral("SELECT %1 FROM kontrach")
                                .arg(klucze_kontrahenta::kolumny(QStringLiteral("kontrach")).join(", ")));
  ASSERT_TRUE(q.next());
  const QVariantList oczekiwane =
      klucze_kontrahenta::wartosci(QStringLiteral("Ćma"), QStringLiteral("Ćma sp. z o.o."), {}, {});
  for (int i = 0; i < oczekiwane.size(); ++i) EXPECT_EQ(q.value(i).toString(), oczekiwane[i].toString()) << i;
}

TEST_F(DatabaseTransferTest, RefusesADatabaseThatIsNotEmptyAndKeepsTheSetting) {
  {
    Database inna(QStringLiteral("inna"));
    ASSERT_TRUE(inna.openServer(server()));
    inna.exec(QStringLiteral("CREATE TABLE kontrach (id1 integer)"));
    inna.exec(QStringLiteral("INSERT INTO kontrach VALUES (7)"));
  }
  // The hash covers the whole ini file, so a change to any setting would show, not only to the
  // database kind.
  const QByteArray ustawienia = file_hash(ini());
  QString blad;
  EXPECT_FALSE(przenoszenie::przenies_na_serwer(databaseFile(), server(), {}, ini(), &blad));
  EXPECT_TRUE(blad.contains(QStringLiteral("nie jest pusta"))) << blad.toStdString();
  EXPECT_EQ(file_hash(ini()), ustawienia);
  Database inna(QStringLiteral("inna"));
  ASSERT_TRUE(inna.openServer(server()));
  // Still only the foreign table: the refusal comes before any of the program's tables are
  // created.
  EXPECT_EQ(inna.tables(), QStringList{QStringLiteral("kontrach")});
}

TEST_F(DatabaseTransferTest, AFailingCopyLeavesTheServerEmpty) {
  {
    // A text longer than the server's column takes.
    Database plik(QStringLiteral("plik"));
    ASSERT_TRUE(plik.open(databaseFile()));
    // SQLite stores the 51 characters without complaint, so the error arises only on the server,
    // during the copying. The 50 characters written by SetUp do fit, as the full move shows.
    plik.exec(QStringLiteral("UPDATE kartotekazus SET nrdecyzji = ?"), {QString(51, QLatin1Char('d'))});
  }
  const QByteArray ustawienia = file_hash(ini());
  QString blad;
  EXPECT_FALSE(przenoszenie::przenies_na_serwer(databaseFile(), server(), {}, ini(), &blad));
  EXPECT_FALSE(blad.isEmpty());
  EXPECT_EQ(file_hash(ini()), ustawienia);
  Database serwer(QStringLiteral("serwer"));
  ASSERT_TRUE(serwer.openServer(server()));
  // Not even empty tables may remain, since a later attempt would then be refused as not empty.
  EXPECT_TRUE(serwer.tables().isEmpty());
}

TEST_F(DatabaseTransferTest, RefusesAFileAnotherProgramHasOpen) {
  Database inny(QStringLiteral("inny_program"));
  // The other connection is merely open, with no transaction or lock taken by the test; that alone
  // has to be enough for the refusal.
  ASSERT_TRUE(inny.open(databaseFile()));
  QString blad;
  EXPECT_FALSE(przenoszenie::przenies_na_serwer(databaseFile(), server(), {}, ini(), &blad));
  EXPECT_TRUE(blad.contains(QStringLiteral("otwarta w innym programie"))) << blad.toStdString();
  EXPECT_EQ(czytaj_ustawienia_bazy(ini()).rodzaj, DatabaseKind::File);
}

}  // namespace
