// Several stations storing into one database at the same moment.
#include <gtest/gtest.h>
#include <QSet>
#include <QSqlQuery>
#include <thread>
#include <vector>

#include "domain/AppError.h"
#include "storage/AppState.h"
#include "storage/SqlText.h"
#include "tests/support/EngineFixture.h"

namespace {

using StationsTest = EngineTest;
FORMULANT_ON_BOTH_ENGINES(StationsTest);

constexpr int kStanowiska = 4;
constexpr int kDokumenty = 1000;

// Four programs' worth of connections, each a thread with its own
// connection, store a thousand documents each at once; every document is one
// transaction that draws a number from a counter and inserts the row. Every
// row is there once, with its own key and its own counter number.
TEST_P(StationsTest, FourStationsStoreAThousandDocumentsEachAtOnce) {
  std::vector<QString> bledy(kStanowiska);
  std::vector<std::thread> watki;
  for (int s = 0; s < kStanowiska; ++s) {
    watki.emplace_back([this, s, &bledy] {
      Database db(QStringLiteral("stanowisko_%1").arg(s));
      db.setBusyTimeout(60000);
      if (!openAnother(db)) return;
      try {
        for (int i = 0; i < kDokumenty; ++i) {
          Transaction tx(db);
          const long numer = nastepny_numer(db, QStringLiteral("dokumenty"));
          db.insert(QStringLiteral("INSERT INTO kartoteka (data, kwota, tytulem, tytulemcd, id_my, bufor) "
                                   "VALUES (?, ?, ?, ?, ?, 0)"),
                    {QStringLiteral("2026-12-15"), QStringLiteral("12,50"),
                     QStringLiteral("stanowisko %1 dokument %2").arg(s).arg(i), QString::number(numer), s},
                    QStringLiteral("nr_id"));
          tx.commit();
        }
      } catch (const AppError& e) {
        bledy[s] = e.opis();
      }
    });
  }
  for (std::thread& w : watki) w.join();
  for (const QString& b : bledy) EXPECT_TRUE(b.isEmpty()) << b.toStdString();

  QSet<int> klucze;
  QSet<QString> tytuly;
  QSet<QString> numery;
  int wierszy = 0;
  stan().baza_danych.forEachRow(QStringLiteral("SELECT nr_id, tytulem, tytulemcd FROM kartoteka"), {},
                                [&](const sqlengine::Row& r) {
                                  ++wierszy;
                                  klucze << static_cast<int>(r.number(0));
                                  tytuly << r.text(1);
                                  numery << r.text(2);
                                });
  const int wszystkie = kStanowiska * kDokumenty;
  EXPECT_EQ(wierszy, wszystkie);
  EXPECT_EQ(klucze.size(), wszystkie);
  EXPECT_EQ(tytuly.size(), wszystkie);
  EXPECT_EQ(numery.size(), wszystkie);
  for (int n = 1; n <= wszystkie; ++n) EXPECT_TRUE(numery.contains(QString::number(n))) << n;
  EXPECT_EQ(nastepny_numer(stan().baza_danych, QStringLiteral("dokumenty")), wszystkie + 1);
}

// Two stations drawing the first number of a new counter at once: the one
// that waited on the other's new row meets its unique name, and its draw is
// tried again inside its store, which goes on whole.
TEST_P(StationsTest, TheFirstNumberDrawnByTwoStationsAtOnce) {
  if (!onServer()) GTEST_SKIP() << "a file lets one writer at a time in; the server is where two meet";
  Database& pierwsza = stan().baza_danych;
  Transaction zapis(pierwsza);
  EXPECT_EQ(nastepny_numer(pierwsza, QStringLiteral("nowy")), 1);

  long drugi = 0;
  QString blad;
  std::thread druga([&] {
    Database db(QStringLiteral("druga_stacja"));
    if (!openAnother(db)) return;
    try {
      Transaction tx(db);
      db.exec(QStringLiteral("INSERT INTO waluty (symbol) VALUES ('SEK')"));
      drugi = nastepny_numer(db, QStringLiteral("nowy"));
      tx.commit();
    } catch (const AppError& e) {
      blad = e.opis();
    }
  });
  // The second station waits on the first one's row until it commits.
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  zapis.commit();
  druga.join();
  EXPECT_TRUE(blad.isEmpty()) << blad.toStdString();
  EXPECT_EQ(drugi, 2);
  QSqlQuery q = pierwsza.exec(QStringLiteral("SELECT count(*) FROM waluty WHERE symbol = 'SEK'"));
  ASSERT_TRUE(q.next());
  EXPECT_EQ(q.value(0).toInt(), 1);
}

}  // namespace
