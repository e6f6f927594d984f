/*
 * Drives the repair window, and the functions behind its two buttons, against real database files
 * in the fixture's program folder. A test records hashes, row dumps or raw bytes, presses a button
 * or calls the function, then compares the file, its working copy under tmp and the messages
 * collected in msgs. The main connection has to be closed first, because an open one makes both
 * actions refuse. A second fixture presses the same buttons against a database server, where a
 * station stays connected and the server's own row statistics show that the upkeep ran.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>
#include <map>

#include "domain/AppError.h"
#include "storage/AppState.h"
#include "storage/DatabaseLock.h"
#include "storage/DatabaseMark.h"
#include "storage/DatabaseServerSettings.h"
#include "storage/IniFile.h"
#include "storage/Schema.h"
#include "repair/DatabaseRebuild.h"
#include "repair/RepairWindow.h"
#include "tests/support/MnemonicCheck.h"
#include "tests/support/OtherProgramLock.h"
#include "tests/support/ProgramFolderFixture.h"
#include "tests/support/TestServer.h"

namespace {

// Every row of every table (and the autonumber counters), as text.
std::map<QString, QStringList> dump(const QString& file) {
  Database db(QStringLiteral("zrzut"));
  EXPECT_TRUE(db.open(file));
  std::map<QString, QStringList> out;
  QStringList tables = db.tables();
  // Added by hand because SQLite keeps the last number given out by each AUTOINCREMENT table here.
  // Comparing two dumps thus also catches a counter that was lost or set back.
  tables << QStringLiteral("sqlite_sequence");
  for (const QString& t : tables) {
    // Sorting by the first column keeps the dump independent of where rows lie in the file, which
    // a rebuild may change. The quotes are needed for a table named 123.
    QSqlQuery q = db.exec(QStringLiteral("SELECT * FROM \"%1\" ORDER BY 1").arg(t));
    while (q.next()) {
      QStringList row;
      for (int i = 0; i < q.record().count(); ++i) row << q.value(i).toString();
      // A table without rows gets no entry, so in a dump it looks the same as a table that does
      // not exist.
      out[t] << row.join(QLatin1Char('|'));
    }
  }
  return out;
}

// Gives "ok" for a sound file, otherwise the first line of SQLite's report or the text of the
// error. A badly damaged file therefore yields a string to compare and does not throw out of the
// test.
QString integrity(const QString& file) {
  Database db(QStringLiteral("sprawdzana"));
  if (!db.open(file)) return QStringLiteral("nie otwiera się");
  try {
    QSqlQuery q = db.exec(QStringLiteral("PRAGMA integrity_check"));
    return q.next() ? q.value(0).toString() : QString();
  } catch (const AppError& e) {
    return e.opis();
  }
}

// A file that cannot be opened gives the same empty array as an empty file.
QByteArray read(const QString& file) {
  QFile f(file);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// marker(7) is "wiersz-00007;". The fixed five digits let damagePageOf cut the number out by
// position, and the closing semicolon ends it before the padding.
QString marker(int n) { return QStringLiteral("wiersz-%1;").arg(n, 5, 10, QLatin1Char('0')); }

// Bank transfers whose title carries a marker with their number, 1..n.
void addTransfers(Database& db, int n, int padding = 150) {
  // One transaction covers all the rows; without it SQLite would commit each insert separately,
  // which is slow for thousands of them.
  Transaction tx(db);
  for (int i = 1; i <= n; ++i) {
    db.exec(QStringLiteral(
                "INSERT INTO kartoteka (data, dost_nazwa, tytulem, kwota, bufor) VALUES (?, ?, ?, ?, ?)"),
            {QStringLiteral("2024-03-05"), QStringLiteral("Odbiorca"),
             marker(i) + QString(padding, QLatin1Char('t')), QStringLiteral("10,00"), 1});
  }
  tx.commit();
}

// Works on a file database with 600 transfers whose nr_id equals the number in their marker. The
// connection is closed after filling, so a test that needs rows opens its own.
class BazologTest : public ProgramFolderTest {
 protected:
  // Bazolog is run with the main program closed, unless a test says so.
  void SetUp() override {
    ProgramFolderTest::SetUp();
    addTransfers(stan().baza_danych, 600);
    stan().baza_danych.close();
  }

  // Uses EXPECT because ASSERT can only return from a void function. The caller owns the window,
  // and text1 may be used only as long as that window lives.
  std::unique_ptr<RepairWindow> openWindow() {
    auto w = std::make_unique<RepairWindow>();
    text1 = w->findChild<QLineEdit*>(QStringLiteral("Text1"));
    EXPECT_NE(text1, nullptr);
    return w;
  }
  // A missing button ends only this helper; the calling test goes on to its next line.
  void click(QWidget* w, const char* button) {
    auto* b = w->findChild<QPushButton*>(QString::fromLatin1(button));
    ASSERT_NE(b, nullptr);
    b->click();
  }
  // Gives a null string when nothing was shown, so a comparison fails cleanly where back() on an
  // empty list would be undefined.
  QString lastMessage() const { return msgs.shown.empty() ? QString() : msgs.shown.back().text; }
  QString workCopy(const char* name) const {
    return folder() + QStringLiteral("/tmp/") + QString::fromLatin1(name);
  }

  QLineEdit* text1 = nullptr;
};

TEST_F(BazologTest, LoadShowsTheDatabaseOnlyWhenItIsThisProgramsOwn) {
  {
    auto w = openWindow();
    EXPECT_EQ(w->windowTitle(), "BAZOLOG");
    EXPECT_EQ(text1->text(), databaseFile());
    EXPECT_TRUE(msgs.shown.empty());
  }
  struct Case {
    const char* what;
    std::function<void()> setUp;
    QString message;  // empty: the opening error, whatever its text
  };
  const QString foreign = folder() + QStringLiteral("/obca/przelewy.mdb");
  QDir().mkpath(QFileInfo(foreign).absolutePath());
  // The cases run in this order on the same settings file: the first changes the folder, the
  // second removes the file, and the third writes the key again.
  const std::vector<Case> cases{
      {"no such folder", [&] { zapisz_ini("sciezka_bazy", "baza", folder() + "/brak", ini()); }, {}},
      {"no key", [&] { QFile::remove(ini()); }, {}},
      {"not a database",
       [&] {
         QFile f(foreign);
         ASSERT_TRUE(f.open(QIODevice::WriteOnly));
         // Bytes that do not begin as an SQLite file does, so the path is found but the content is
         // refused.
         f.write("Standard Jet DB");
         f.close();
         zapisz_ini("sciezka_bazy", "baza", QFileInfo(foreign).absolutePath(), ini());
       },
       kBrakPolaczenia},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.setUp();
    msgs.shown.clear();
    auto w = openWindow();
    EXPECT_TRUE(text1->text().isEmpty());
    ASSERT_EQ(msgs.shown.size(), 1u);
    if (!c.message.isEmpty()) {
      EXPECT_EQ(msgs.shown[0].text, c.message);
    }
    EXPECT_NE(msgs.shown[0].text, kGratulacje);

    // With no database shown both actions fail and change nothing.
    const QByteArray before = file_hash(foreign);
    // The answer is for Command2, which asks before it repairs; Command1 starts without a
    // question. In the first two cases the foreign file does not exist yet, so the hash comparison
    // has content to guard only in the third.
    msgs.yesNo = {true};
    click(w.get(), "Command1");
    EXPECT_NE(lastMessage(), kGratulacje);
    click(w.get(), "Command2");
    EXPECT_NE(lastMessage(), kGratulacje);
    EXPECT_EQ(file_hash(foreign), before);
  }
}

// Alt with a letter reaches each button and labelled box of the window.
TEST_F(BazologTest, EveryButtonAndLabelledBoxHasALetterOfItsOwn) {
  const auto w = openWindow();
  w->show();
  EXPECT_EQ(bledy_skrotow(w.get()), QStringList());
  EXPECT_EQ(etykiety_bez_pola(w.get()), QStringList());
}

TEST_F(BazologTest, CompactShrinksTheFileAndKeepsEveryRow) {
  {
    Database db(QStringLiteral("dane"));
    ASSERT_TRUE(db.open(databaseFile()));
    addTransfers(db, 3000, 400);
    // Keeps one transfer in ten, 360 of 3600. SQLite normally leaves the freed pages inside the
    // file after a DELETE, so compacting has something to give back. The block then closes the
    // connection before the window needs the file.
    db.exec(QStringLiteral("DELETE FROM kartoteka WHERE nr_id % 10 <> 0"));
  }
  const auto rows = dump(databaseFile());
  const QByteArray original = file_hash(databaseFile());
  const qint64 sizeBefore = QFileInfo(databaseFile()).size();

  auto w = openWindow();
  click(w.get(), "Command1");
  EXPECT_EQ(msgs.shown.size(), 1u);
  EXPECT_EQ(lastMessage(), kGratulacje);
  EXPECT_EQ(msgs.shown.back().title, "Bazolog");
  EXPECT_LT(QFileInfo(databaseFile()).size(), sizeBefore / 3);
  EXPECT_EQ(dump(databaseFile()), rows);
  EXPECT_EQ(integrity(databaseFile()), "ok");
  // The working copy is the file from before compacting, byte for byte, so the old state can still
  // be had after the replacement.
  EXPECT_EQ(file_hash(workCopy("przelewy.mdb")), original);
  EXPECT_TRUE(w->isEnabled());

  // Again: the working copy is replaced by the current file.
  const QByteArray compacted = file_hash(databaseFile());
  click(w.get(), "Command1");
  EXPECT_EQ(lastMessage(), kGratulacje);
  EXPECT_EQ(file_hash(workCopy("przelewy.mdb")), compacted);
  EXPECT_EQ(dump(databaseFile()), rows);
  // The new file built beside the database must not stay behind once it has taken its place.
  EXPECT_FALSE(QFile::exists(databaseFile() + QStringLiteral(".nowa")));
}

TEST_F(BazologTest, RepairAsksFirstAndKeepsASoundDatabaseWhole) {
  const auto rows = dump(databaseFile());
  const QByteArray original = file_hash(databaseFile());
  auto w = openWindow();

  // Answering no must stop the repair before its first step, so even the .rep copy is not made.
  // The question itself counts as the one message shown.
  msgs.yesNo = {false};
  click(w.get(), "Command2");
  ASSERT_EQ(msgs.shown.size(), 1u);
  EXPECT_EQ(msgs.shown[0].text, kPytanieNaprawa);
  EXPECT_EQ(msgs.shown[0].title, "Bazolog");
  EXPECT_EQ(file_hash(databaseFile()), original);
  EXPECT_FALSE(QFile::exists(workCopy("przelewy.rep")));

  msgs.yesNo = {true};
  click(w.get(), "Command2");
  EXPECT_EQ(lastMessage(), kGratulacje);
  EXPECT_EQ(dump(databaseFile()), rows);
  // The copy from before the repair opens on its own.
  EXPECT_EQ(integrity(workCopy("przelewy.rep")), "ok");
  // Compared by rows and not by hash, since the backup may change counters in the file's header.
  EXPECT_EQ(dump(workCopy("przelewy.rep")), rows);
}

// Overwrites the page that holds `mark` with garbage; gives the numbers of
// the transfers whose markers were on that page.
QSet<int> damagePageOf(const QString& file, const QString& mark) {
  QFile f(file);
  EXPECT_TRUE(f.open(QIODevice::ReadWrite));
  const QByteArray bytes = f.readAll();
  // SQLite stores the page size in bytes 16 and 17, high byte first: 0x10 0x00 gives 4096. The
  // casts keep a byte above 127 from turning negative where char is signed.
  int pageSize = (static_cast<uchar>(bytes[16]) << 8) | static_cast<uchar>(bytes[17]);
  // 65536 does not fit in two bytes, so the format writes it as 1.
  if (pageSize == 1) pageSize = 65536;
  const qsizetype at = bytes.indexOf(mark.toLatin1());
  EXPECT_GE(at, 0);
  // Integer division rounds down to the page's start: with pages of 4096, offset 10000 gives 2 *
  // 4096 = 8192.
  const qsizetype start = at / pageSize * pageSize;
  const QByteArray page = bytes.mid(start, pageSize);
  QSet<int> lost;
  for (qsizetype i = page.indexOf("wiersz-"); i >= 0; i = page.indexOf("wiersz-", i + 1)) {
    // The number begins 7 characters after the start of the marker, so "wiersz-00300;" gives 300.
    lost.insert(page.mid(i + 7, 5).toInt());
  }
  // readAll left the position at the end of the file; without the seek the garbage would be
  // appended and no page would be damaged.
  f.seek(start);
  f.write(QByteArray(pageSize, '\xA5'));
  return lost;
}

// About 21 transfers fill a page, so the rows right after the damaged page
// are found only by narrowing back, not by a lucky step.
TEST_F(BazologTest, RepairKeepsTheReadableRowsAndTheSchemaOfADamagedFile) {
  const auto rows = dump(databaseFile());
  const QSet<int> lost = damagePageOf(databaseFile(), marker(300));
  // Preconditions of the test: the damage hit the chosen transfer, took only a small part of the
  // 600, and is serious enough for SQLite to notice. Without them a repair with nothing to do
  // could pass.
  ASSERT_TRUE(lost.contains(300));
  ASSERT_LT(lost.size(), 100);
  ASSERT_NE(integrity(databaseFile()), "ok");
  const QByteArray damagedBytes = read(databaseFile());

  auto w = openWindow();
  // The damaged file still opens and is recognised, so the repair starts from the window as usual.
  ASSERT_EQ(text1->text(), databaseFile());
  msgs.yesNo = {true};
  click(w.get(), "Command2");
  // Not "Gratulacje" alone: the message says what was lost and keeps the copy.
  EXPECT_EQ(lastMessage(), opis_utraconych({{"kartoteka", lost.size()}}, workCopy("przelewy.rep")));
  EXPECT_TRUE(lastMessage().contains(QStringLiteral("- kartoteka: %1 wiersz").arg(lost.size())))
      << lastMessage().toStdString();
  // The copy holds the damaged pages as they were (the engine's backup
  // rewrites only counters in the file's header).
  EXPECT_EQ(read(workCopy("przelewy.rep")).mid(100), damagedBytes.mid(100));

  EXPECT_EQ(integrity(databaseFile()), "ok");
  Database db(QStringLiteral("naprawiona"));
  ASSERT_TRUE(db.open(databaseFile()));
  // The rebuilt file must carry the program's mark and every column of the schema, not just the
  // rows that were rescued.
  EXPECT_TRUE(sprawdz_znak_bazy(db));
  for (const schema::Table& t : schema::tables()) {
    EXPECT_EQ(db.columns(t.name).size(), static_cast<qsizetype>(t.columns.size())) << t.name.toStdString();
  }
  QSet<int> kept;
  QSqlQuery q = db.exec(QStringLiteral("SELECT nr_id, tytulem FROM kartoteka ORDER BY nr_id"));
  while (q.next()) {
    // Each rescued row must still pair its number with its own title; a row put back under another
    // nr_id would fail here.
    EXPECT_TRUE(q.value(1).toString().startsWith(marker(q.value(0).toInt())));
    kept.insert(q.value(0).toInt());
  }
  QSet<int> expected;
  for (int i = 1; i <= 600; ++i) {
    if (!lost.contains(i)) expected.insert(i);
  }
  EXPECT_EQ(kept, expected);
  // The other tables are whole, and new transfers do not reuse lost numbers.
  const auto now = dump(databaseFile());
  for (const char* t : {"123", "grupa_kartoteka", "waluty", "sqlite_sequence"}) {
    EXPECT_EQ(now.at(QString::fromLatin1(t)), rows.at(QString::fromLatin1(t))) << t;
  }
}

TEST_F(BazologTest, BothActionsRefuseWhileAnotherProgramUsesTheDatabase) {
  auto w = openWindow();
  ASSERT_EQ(text1->text(), databaseFile());
  const QByteArray original = file_hash(databaseFile());
  // take() occupies the database and returns an owner; the database is free again when that owner
  // is destroyed.
  struct Holder {
    const char* what;
    std::function<std::shared_ptr<void>()> take;
  };
  const std::vector<Holder> holders{
      {"the main program in this process",
       [&]() -> std::shared_ptr<void> {
         EXPECT_TRUE(stan().baza_danych.open(databaseFile()));
         // A shared_ptr made with a deleter calls it even for a null pointer, so the connection
         // closes when the last copy goes. A unique_ptr would skip the call.
         return std::shared_ptr<void>(nullptr, [](void*) { stan().baza_danych.close(); });
       }},
      {"a program elsewhere",
       [&]() -> std::shared_ptr<void> {
         auto lock = std::make_shared<OtherProgramLock>(databaseFile(), OtherProgramLock::Mode::Shared);
         EXPECT_TRUE(lock->held());
         return lock;
       }},
  };
  for (const Holder& h : holders) {
    SCOPED_TRACE(h.what);
    // Has to live through both clicks. It ends with each pass, so the next holder starts from a
    // free database.
    const auto held = h.take();
    click(w.get(), "Command1");
    EXPECT_EQ(lastMessage(), kBladKompaktowania);
    msgs.yesNo = {true};
    click(w.get(), "Command2");
    EXPECT_EQ(lastMessage(), kBladNaprawiania);
    EXPECT_EQ(file_hash(databaseFile()), original);
    EXPECT_TRUE(w->isEnabled());
  }
  // With both holders gone the same window succeeds, which shows that the refusals came from the
  // use of the file and left nothing locked.
  click(w.get(), "Command1");
  EXPECT_EQ(lastMessage(), kGratulacje);
}

TEST_F(BazologTest, WithoutTheWorkingFolderNothingChanges) {
  ASSERT_TRUE(QDir(folder() + QStringLiteral("/tmp")).removeRecursively());
  const QByteArray original = file_hash(databaseFile());
  auto w = openWindow();
  click(w.get(), "Command1");
  // Kept now because the repair adds its own messages and lastMessage() gives only the newest.
  const QString compactError = lastMessage();
  msgs.yesNo = {true};
  click(w.get(), "Command2");
  // Both messages must name the copy that could not be made and end by saying that the database is
  // unchanged.
  for (const QString& m : {compactError, lastMessage()}) {
    EXPECT_TRUE(m.contains(QStringLiteral("tmp/przelewy."))) << m.toStdString();
    EXPECT_TRUE(m.endsWith(kBazaBezZmian)) << m.toStdString();
  }
  EXPECT_EQ(file_hash(databaseFile()), original);
  // The missing folder is reported, not quietly created.
  EXPECT_FALSE(QDir(folder() + QStringLiteral("/tmp")).exists());
}

TEST_F(BazologTest, AForeignDatabaseIsNotPutInPlace) {
  const QString foreign = folder() + QStringLiteral("/obca.mdb");
  {
    // A readable SQLite database, but without this program's tables. The functions are called
    // directly because the window shows only the program's own database.
    Database db(QStringLiteral("obca"));
    ASSERT_TRUE(db.create(foreign));
    db.exec(QStringLiteral("CREATE TABLE t (a)"));
    db.exec(QStringLiteral("INSERT INTO t VALUES (1)"));
  }
  const QByteArray before = file_hash(foreign);
  EXPECT_THROW(napraw_baze(foreign, folder() + QStringLiteral("/tmp")), AppError);
  EXPECT_THROW(kompaktuj_baze(foreign, folder() + QStringLiteral("/tmp")), AppError);
  EXPECT_EQ(file_hash(foreign), before);
  EXPECT_FALSE(QFile::exists(foreign + QStringLiteral(".nowa")));
}

TEST(RepairMessage, CountsInPolish) {
  // No losses give an empty text, with no heading and no mention of the copy.
  EXPECT_EQ(opis_utraconych({}, "/k/przelewy.rep"), "");
  // The counts cover the Polish plural forms: 1 wiersz, 3 and 22 wiersze, but 12 wierszy, since 12
  // to 14 do not follow their last digit. A count of -1 stands for an unknown number of rows.
  EXPECT_EQ(opis_utraconych({{"kartoteka", 1}, {"kontrach", 3}, {"my", 12}, {"waluty", 22}, {"kartotekazus", -1}},
                            "/k/przelewy.rep"),
            "Baza została naprawiona, ale części wierszy nie dało się odczytać i nie ma ich w naprawionej bazie:\n"
            "- kartoteka: 1 wiersz\n- kontrach: 3 wiersze\n- my: 12 wierszy\n- waluty: 22 wiersze\n"
            "- kartotekazus: nieznana liczba wierszy\n"
            "Kopia bazy sprzed naprawy została zachowana: /k/przelewy.rep");
}

// A program killed in the middle of a write leaves a journal beside the
// file, and the file half written. The copy taken before a repair is the
// database as it was before that write, and it opens without the journal.
TEST_F(BazologTest, TheCopyBeforeARepairIsWholeEvenBesideAHalfWrittenChange) {
  const auto rows = dump(databaseFile());
  // The interrupted write happens in a child process that uses the SQLite library directly, so its
  // connection is never known to the parent.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    sqlite3* db = nullptr;
    sqlite3_open(QFile::encodeName(databaseFile()).constData(), &db);
    // A tiny cache makes the engine write changed pages into the file
    // before the commit.
    sqlite3_exec(db, "PRAGMA cache_size = 2; BEGIN; UPDATE kartoteka SET tytulem = 'zmienione'", nullptr,
                 nullptr, nullptr);
    // Leaves without closing the connection or running exit handlers. Closing it would roll the
    // change back and remove the journal this test needs.
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  // Proves that the write really was cut short; without a journal the test would only repair a
  // sound file.
  ASSERT_TRUE(QFile::exists(databaseFile() + "-journal"));

  // Straight to the repair: opening the database first would roll the
  // change back before the copy.
  EXPECT_TRUE(napraw_baze(databaseFile(), folder() + QStringLiteral("/tmp")).empty());
  // Checked under another name in another folder, so no journal can lie beside it and mend it on
  // opening.
  const QString alone = folder() + QStringLiteral("/sama_kopia.mdb");
  ASSERT_TRUE(QFile::copy(workCopy("przelewy.rep"), alone));
  EXPECT_FALSE(QFile::exists(workCopy("przelewy.rep") + "-journal"));
  EXPECT_EQ(integrity(alone), "ok");
  EXPECT_EQ(dump(alone), rows);
  EXPECT_EQ(dump(databaseFile()), rows);
}

// A database on a server: the window names it, and both buttons run the
// server's upkeep beside the stations at work, with no lock file.
class BazologServerTest : public ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    // A failed ASSERT in the base SetUp returns only from that function, so the failure has to be
    // looked for here.
    if (HasFatalFailure()) return;
    const QString powod = test_server::skip_reason();
    if (!powod.isEmpty()) GTEST_SKIP() << powod.toStdString();
    serwer_ = std::make_unique<test_server::FreshDatabase>();
    stan().baza_danych.close();
    // Clears any lock file left from the time the file database was open, so one found at the end
    // of the test could only come from the server path.
    QFile::remove(DatabaseFileLock::plik_blokady(databaseFile()));
    ASSERT_TRUE(stacja_.openServer(serwer_->server()));
    schema::create(stacja_);
    addTransfers(stacja_, 300);
    // Leaves 100 of the 300 transfers, and dead rows for the upkeep to clear.
    stacja_.exec(QStringLiteral("DELETE FROM kartoteka WHERE nr_id > 100"));
    // The window takes its database from these settings, so they must be saved before it is
    // created.
    ASSERT_TRUE(zapisz_ustawienia_bazy({DatabaseKind::Server, serwer_->server()}, ini()));
  }
  void TearDown() override {
    // The station disconnects first, so that its connection is gone when serwer_ gives up the
    // database. After a skip serwer_ is still null and reset() does nothing.
    stacja_.close();
    ProgramFolderTest::TearDown();
    serwer_.reset();
  }

  // What the server knows of the table's rows: -1 before any VACUUM or ANALYZE.
  double known_rows() {
    QSqlQuery q = stacja_.exec(QStringLiteral("SELECT reltuples FROM pg_class WHERE relname = 'kartoteka'"));
    // -2 means that the table is not in the catalogue at all, which keeps it apart from the
    // server's own -1.
    return q.next() ? q.value(0).toDouble() : -2;
  }

  std::unique_ptr<test_server::FreshDatabase> serwer_;
  // A station at work the whole time.
  Database stacja_{QStringLiteral("stacja")};
};

TEST_F(BazologServerTest, BothButtonsRunTheServersUpkeepWhileStationsWork) {
  for (const char* przycisk : {"Command1", "Command2"}) {
    SCOPED_TRACE(przycisk);
    stacja_.exec(QStringLiteral("INSERT INTO waluty (symbol) VALUES ('SEK')"));
    stacja_.exec(QStringLiteral("ANALYZE waluty"));
    // The first pass goes from 100 transfers to 90; the second finds nothing more to delete.
    stacja_.exec(QStringLiteral("DELETE FROM kartoteka WHERE nr_id > 90"));
    auto w = std::make_unique<RepairWindow>();
    auto* text1 = w->findChild<QLineEdit*>(QStringLiteral("Text1"));
    ASSERT_NE(text1, nullptr);
    EXPECT_EQ(text1->text(), serwer_->server().opis());
    msgs.yesNo.push_back(true);
    auto* b = w->findChild<QPushButton*>(QString::fromLatin1(przycisk));
    ASSERT_NE(b, nullptr);
    b->click();
    ASSERT_FALSE(msgs.shown.empty());
    EXPECT_EQ(msgs.shown.back().text, kGratulacje);
    // A DELETE does not update reltuples; it becomes 90 only when VACUUM or ANALYZE has gone over
    // the table.
    EXPECT_EQ(known_rows(), 90);
  }
  EXPECT_FALSE(QFile::exists(DatabaseFileLock::plik_blokady(databaseFile())));
  QSqlQuery q = stacja_.exec(QStringLiteral("SELECT count(*) FROM kartoteka"));
  ASSERT_TRUE(q.next());
  EXPECT_EQ(q.value(0).toInt(), 90);
}

}  // namespace
