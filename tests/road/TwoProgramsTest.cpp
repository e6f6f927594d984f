/*
 * Runs separate writer processes against the database the test process has open, then checks what
 * they left in it. One test lets two writers store at the same time and looks for lost or repeated
 * numbers; the other kills a writer partway through a store and reopens the file. The writers
 * report on standard output, which the tests compare with row counts read over their own
 * connection.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QSqlQuery>

#include "storage/AppState.h"
#include "storage/SqlText.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/WaitFor.h"

namespace {

// The database, a file or a server's, worked on by other main programs,
// each a process of its own (tests/road/DocumentWriter.cpp).
class TwoProgramsTest : public EngineTest {
 protected:
  // A failed ASSERT leaves a test at once, perhaps with writers still running, so they are killed
  // and waited for before the base class does its own teardown.
  void TearDown() override {
    for (QProcess* p : programy_) {
      if (p->state() != QProcess::NotRunning) {
        p->kill();
        p->waitForFinished(10000);
      }
      delete p;
    }
    EngineTest::TearDown();
  }

  // The database as the other programs are told it.
  QString baza() const {
    if (!server()) return databaseFile();
    // The first arg() fills %1 and %2 in one go; each later one takes the lowest marker left, so
    // the port lands in %3 and the database in %4.
    return QStringLiteral("postgresql://%1@%2:%3/%4")
        .arg(server()->uzytkownik, server()->host)
        .arg(server()->port)
        .arg(server()->baza);
  }

  // The reference stays valid when programy_ grows, because the vector holds pointers; TearDown
  // deletes the processes, not the caller.
  QProcess& uruchom(const QStringList& argumenty) {
    auto* p = new QProcess;
    programy_.push_back(p);
    // The writer's error output goes to the test's own, so standard output holds nothing but the
    // lines the tests parse.
    p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p->start(QStringLiteral(DOCUMENT_WRITER), argumenty);
    EXPECT_TRUE(p->waitForStarted(30000));
    return *p;
  }

  // The lines the program printed, once it ended.
  static QStringList wynik(QProcess& p) {
    // ASSERT macros need a function returning void, so a failure here is recorded and the output
    // still goes back to the caller.
    EXPECT_TRUE(p.waitForFinished(300000));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0);
    return QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  }

  // Gives -1 when the query has no row, which no count(*) can be mistaken for.
  static int liczba(const QString& sql, const QVariantList& wartosci = {}) {
    QSqlQuery q = stan().baza_danych.exec(sql, wartosci);
    return q.next() ? q.value(0).toInt() : -1;
  }

  std::vector<QProcess*> programy_;
};

FORMULANT_ON_BOTH_ENGINES(TwoProgramsTest);

// Each program, once its own stores are done, lists in the register the
// transfers of both.
TEST_P(TwoProgramsTest, DocumentsAndCounterNumbersOfTwoProgramsAtOnceAreNeitherLostNorRepeated) {
  constexpr int kIle = 150;
  QProcess& a = uruchom({QStringLiteral("rownolegle"), baza(), QString::number(kIle), "A"});
  // Both are started before either is waited for; calling wynik on the first one here would run
  // them in turn.
  QProcess& b = uruchom({QStringLiteral("rownolegle"), baza(), QString::number(kIle), "B"});
  QStringList linie;
  for (QProcess* p : {&a, &b}) {
    QStringList wyjscie = wynik(*p);
    const QStringList rejestr{QStringLiteral("rejestr A: %1").arg(kIle),
                              QStringLiteral("rejestr B: %1").arg(kIle)};
    ASSERT_GE(wyjscie.size(), 2);
    EXPECT_EQ(wyjscie.mid(wyjscie.size() - 2), rejestr);
    linie += wyjscie.mid(0, wyjscie.size() - 2);
  }

  QSet<int> numery;
  for (const QString& l : linie) {
    ASSERT_TRUE(l.startsWith(QStringLiteral("numer "))) << l.toStdString();
    // "numer 17" gives 17. Text that is no number would read as 0 and is caught by the loop over 1
    // to 300 below.
    numery.insert(l.mid(6).toInt());
  }
  EXPECT_EQ(linie.size(), 2 * kIle);
  EXPECT_EQ(numery.size(), 2 * kIle) << "a number was drawn twice";
  for (int n = 1; n <= 2 * kIle; ++n) EXPECT_TRUE(numery.contains(n)) << n;

  EXPECT_EQ(liczba("SELECT count(*) FROM kartoteka"), 2 * kIle);
  EXPECT_EQ(liczba("SELECT count(DISTINCT tytulem) FROM kartoteka"), 2 * kIle);
  EXPECT_EQ(liczba("SELECT count(*) FROM tb_aukcje"), 2 * kIle);
  EXPECT_EQ(liczba("SELECT count(DISTINCT aukcje_tytul) FROM tb_aukcje"), 2 * kIle);
  EXPECT_EQ(liczba("SELECT max(aukcje_id) FROM tb_aukcje"), 2 * kIle);
  // This program draws on after them.
  EXPECT_EQ(nastepny_numer(stan().baza_danych, QStringLiteral("tb_aukcje")), 2 * kIle + 1);
}

TEST_P(TwoProgramsTest, AProgramKilledInTheMiddleOfAStoreLeavesWholeDocumentsAndASoundFile) {
  if (onServer()) GTEST_SKIP() << "the journal and the check of a file; the server recovers on its own";
  constexpr int kWiersze = 1000;
  QProcess& p = uruchom({QStringLiteral("przerwany"), baza(), QString::number(kWiersze), "3"});
  QString wyjscie;
  ASSERT_TRUE(czekaj_az(
      [&] {
        // Output may come in pieces, so it is gathered until the marker shows. A writer that ended
        // early also stops the wait, which is why the marker is checked again afterwards.
        p.waitForReadyRead(100);
        wyjscie += QString::fromUtf8(p.readAllStandardOutput());
        return wyjscie.contains(QStringLiteral("w trakcie")) || p.state() == QProcess::NotRunning;
      },
      300000))
      << wyjscie.toStdString();
  ASSERT_TRUE(wyjscie.contains(QStringLiteral("w trakcie"))) << wyjscie.toStdString();
  // SIGKILL can't be handled, so the writer gets no chance to roll back or to remove its journal.
  ASSERT_EQ(::kill(static_cast<pid_t>(p.processId()), SIGKILL), 0);
  ASSERT_TRUE(p.waitForFinished(30000));
  EXPECT_EQ(p.exitStatus(), QProcess::CrashExit);
  // The store was cut off halfway: its journal stays behind.
  EXPECT_TRUE(QFile::exists(databaseFile() + QStringLiteral("-journal")));

  // The next program to open the file finds it sound, with the two stored
  // documents whole and nothing of the third.
  stan().baza_danych.close();
  ASSERT_TRUE(stan().baza_danych.open(databaseFile()));
  // SQLite rolls a leftover journal back when the file is next read, so this check sees the file
  // after recovery.
  QSqlQuery q = stan().baza_danych.exec(QStringLiteral("PRAGMA integrity_check"));
  ASSERT_TRUE(q.next());
  EXPECT_EQ(q.value(0).toString(), "ok");
  q.finish();
  for (const auto& [tytul, ile] : {std::pair{"DOK-1", kWiersze}, {"DOK-2", kWiersze}, {"DOK-3", 0}}) {
    EXPECT_EQ(liczba("SELECT count(*) FROM kartoteka WHERE tytulem = ?", {QString::fromLatin1(tytul)}), ile)
        << tytul;
  }
  // Together with the counts by title, a total of 2000 rules out stray rows under another title.
  EXPECT_EQ(liczba("SELECT count(*) FROM kartoteka"), 2 * kWiersze);
}

}  // namespace
