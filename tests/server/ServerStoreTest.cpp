// Transfers stored on a PostgreSQL server by the program's own store: by
// ten programs at once, and by one whose server restarts or stops under it.
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDate>
#include <QProcess>
#include <QSet>
#include <QSqlQuery>
#include <memory>
#include <vector>

#include "bank/BankDocument.h"
#include "bank/BankTransfer.h"
#include "domain/AppError.h"
#include "storage/AppState.h"
#include "storage/SqlEngine.h"
#include "tests/support/EngineFixture.h"

namespace {

constexpr int kProgramow = 10;
constexpr int kPrzelewow = 200;

// The station and the server's database of a program started by the test
// of many stations.
const char* const kStanowisko = "FORMULANT_TEST_STANOWISKO";
const char* const kBazaStanowiska = "FORMULANT_TEST_BAZA_STANOWISKA";

BankTransfer przelew(const QString& tytul) {
  BankTransfer d;
  d.id_kontrah = 17;
  d.id_my = 1;
  d.my_nazwa = QStringLiteral("Biuro Rachunkowe Kowalski sp. z o.o.");
  d.my_konto = QStringLiteral("0000123456789012");
  d.dost_nazwa = QStringLiteral("Hurtownia Łódzka sp. z o.o.");
  d.dost_konto = QStringLiteral("0000987654321098");
  d.tytulem = tytul;
  d.kwota = QStringLiteral("1234,56");
  d.data = QDate(2026, 12, 15);
  return d;
}

int stored(Database& db) {
  QSqlQuery q = db.exec(QStringLiteral("SELECT count(*) FROM kartoteka"));
  return q.next() ? q.value(0).toInt() : -1;
}

// The server's tests: on a server only, skipped (saying why) without one.
class ServerStoreTest : public EngineTest {};
INSTANTIATE_TEST_SUITE_P(, ServerStoreTest, ::testing::Values(sqlengine::Engine::Postgres), engine_name);

// One of the programs of the next test: stores its transfers one by one as
// the transfer screen stores them. Run alone it has nothing to do.
TEST_F(ProgramFolderTest, OneStationOfManyStoresItsTransfers) {
  if (qEnvironmentVariableIsEmpty(kStanowisko)) GTEST_SKIP() << "started by the test of many stations only";
  DatabaseServer s;
  s.host = qEnvironmentVariable("FORMULANT_PG_HOST");
  s.port = qEnvironmentVariableIntValue("FORMULANT_PG_PORT");
  s.uzytkownik = qEnvironmentVariable("FORMULANT_PG_USER");
  s.baza = qEnvironmentVariable(kBazaStanowiska);
  QString blad;
  ASSERT_TRUE(stan().baza_danych.openServer(s, {}, &blad)) << blad.toStdString();
  const QString stanowisko = qEnvironmentVariable(kStanowisko);
  for (int i = 0; i < kPrzelewow; ++i) {
    const BankTransfer d = przelew(QStringLiteral("stanowisko %1 przelew %2").arg(stanowisko).arg(i));
    ASSERT_NO_THROW(BankDocument().zapisz_kartoteka(d)) << i;
  }
}

// Ten programs store 200 transfers each into one server database at once:
// every transfer is there, once, each with a number of its own.
TEST_P(ServerStoreTest, TenProgramsStoreTwoHundredTransfersEachAtOnce) {
  std::vector<std::unique_ptr<QProcess>> programy;
  for (int p = 0; p < kProgramow; ++p) {
    auto program = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kStanowisko), QString::number(p));
    env.insert(QString::fromLatin1(kBazaStanowiska), server()->baza);
    program->setProcessEnvironment(env);
    program->setProcessChannelMode(QProcess::MergedChannels);
    program->start(QCoreApplication::applicationFilePath(),
                   {QStringLiteral("--gtest_filter=ProgramFolderTest.OneStationOfManyStoresItsTransfers")});
    programy.push_back(std::move(program));
  }
  for (auto& program : programy) {
    ASSERT_TRUE(program->waitForFinished(300000));
    EXPECT_EQ(program->exitCode(), 0) << program->readAll().toStdString();
  }

  QSet<qint64> numery;
  QSet<QString> tytuly;
  int wierszy = 0;
  stan().baza_danych.forEachRow(QStringLiteral("SELECT nr_id, tytulem FROM kartoteka"), {},
                                [&](const sqlengine::Row& r) {
                                  ++wierszy;
                                  numery << r.number(0);
                                  tytuly << r.text(1);
                                });
  EXPECT_EQ(wierszy, kProgramow * kPrzelewow);
  EXPECT_EQ(numery.size(), kProgramow * kPrzelewow);
  for (int p = 0; p < kProgramow; ++p) {
    for (int i = 0; i < kPrzelewow; ++i) {
      EXPECT_TRUE(tytuly.contains(QStringLiteral("stanowisko %1 przelew %2").arg(p).arg(i))) << p << " " << i;
    }
  }
}

// A server that goes away under an open program and comes back.
class ServerRestartTest : public ServerStoreTest {
 protected:
  void SetUp() override {
    ServerStoreTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    const QString powod = test_server::control_skip_reason();
    if (!powod.isEmpty()) GTEST_SKIP() << powod.toStdString();
  }
  void TearDown() override {
    // The server runs again for the next test, whatever this one did.
    if (zatrzymany_) test_server::pg_ctl({QStringLiteral("start")});
    ServerStoreTest::TearDown();
  }
  bool stop() {
    zatrzymany_ = test_server::pg_ctl({QStringLiteral("stop"), QStringLiteral("-m"), QStringLiteral("fast")});
    return zatrzymany_;
  }
  bool start() {
    zatrzymany_ = !test_server::pg_ctl({QStringLiteral("start")});
    return !zatrzymany_;
  }

  bool zatrzymany_ = false;
};
INSTANTIATE_TEST_SUITE_P(, ServerRestartTest, ::testing::Values(sqlengine::Engine::Postgres), engine_name);

// After a restart the next store connects again and lands; a store while
// the server is down fails saying so in Polish and stores nothing; once the
// server is back, the program goes on without being started again.
TEST_P(ServerRestartTest, TheProgramGoesOnAfterTheServerRestarts) {
  Database& db = stan().baza_danych;
  BankDocument().zapisz_kartoteka(przelew(QStringLiteral("przed")));
  ASSERT_TRUE(test_server::pg_ctl({QStringLiteral("restart"), QStringLiteral("-m"), QStringLiteral("fast")}));

  EXPECT_NO_THROW(BankDocument().zapisz_kartoteka(przelew(QStringLiteral("po ponownym uruchomieniu"))));
  EXPECT_EQ(stored(db), 2);

  ASSERT_TRUE(stop());
  try {
    BankDocument().zapisz_kartoteka(przelew(QStringLiteral("bez serwera")));
    ADD_FAILURE() << "a store without the server reported no failure";
  } catch (const AppError& e) {
    EXPECT_EQ(e.numer(), sqlengine::kUtraconePolaczenie);
    EXPECT_TRUE(e.opis().contains(QStringLiteral("nic nie zostało zapisane"))) << e.opis().toStdString();
  }
  ASSERT_TRUE(start());

  // A list read first after the break gets its rows.
  int wierszy = 0;
  EXPECT_NO_THROW(db.forEachRow(QStringLiteral("SELECT tytulem FROM kartoteka"), {},
                                [&](const sqlengine::Row&) { ++wierszy; }));
  EXPECT_EQ(wierszy, 2);
  EXPECT_NO_THROW(BankDocument().zapisz_kartoteka(przelew(QStringLiteral("po powrocie"))));
  EXPECT_EQ(stored(db), 3);
  EXPECT_FALSE(db.connectionLost());
}

// A store that the cut meets halfway, before or at its commit, is rolled
// back and said to have failed; never reported stored.
TEST_P(ServerRestartTest, AStoreTheCutMeetsIsRolledBackAndSaidToHaveFailed) {
  Database& db = stan().baza_danych;
  for (const bool przyZatwierdzaniu : {false, true}) {
    {
      Transaction tx(db);
      db.insert(QStringLiteral("INSERT INTO kartoteka (tytulem, bufor) VALUES ('w trakcie', 0)"), {},
                QStringLiteral("nr_id"));
      ASSERT_TRUE(stop());
      try {
        if (!przyZatwierdzaniu) {
          db.exec(QStringLiteral("UPDATE kartoteka SET mpp_vat = '1,00' WHERE tytulem = 'w trakcie'"));
        }
        tx.commit();
        ADD_FAILURE() << "a store the cut met was reported stored";
      } catch (const AppError& e) {
        EXPECT_EQ(e.numer(), sqlengine::kUtraconePolaczenie);
        EXPECT_TRUE(e.opis().startsWith(QStringLiteral("Utracono połączenie z serwerem bazy danych")))
            << e.opis().toStdString();
        EXPECT_TRUE(e.opis().contains(QStringLiteral("ponownie przy następnej czynności")));
      }
      EXPECT_TRUE(db.connectionLost());
    }
    ASSERT_TRUE(start());
    EXPECT_EQ(stored(db), 0);
  }
}

}  // namespace
