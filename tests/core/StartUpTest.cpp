/*
 * Drives the program's start from the ini file to the main window, or to a refusal that gives its
 * reason. The fixture closes the shared connection and writes the ini; start() on a SplashWindow
 * then opens the database named there and, if it is accepted, counts down to the main window
 * returned by glowne(). Results are read from ladowanie(), the messages recorded in msgs, the
 * connection in stan() and a hash of the database file. Some tests call jak_tam_baza() directly to
 * see the state it returns. Derived fixtures repeat the start on unfit folders and on a server's
 * database.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <QSqlDriver>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <memory>

#include "storage/AppState.h"
#include "widgets/ClickableLabel.h"
#include "storage/DatabaseServerSettings.h"
#include "storage/IniFile.h"
#include "app/MainWindow.h"
#include "domain/DateText.h"
#include "domain/Money.h"
#include "storage/Schema.h"
#include "app/SplashWindow.h"
#include "app/StartUp.h"
#include "widgets/ServerLogin.h"
#include "app/Vertabel.h"
#include "tests/support/DatabaseLock.h"
#include "tests/support/ProgramFolderFixture.h"
#include "tests/support/TestServer.h"
#include "tests/support/WaitFor.h"

namespace {

// A refusal is expected as this text, an empty line and then the reason.
const QString kPolaczenie =
    QStringLiteral("Twój program nie ma połączenia z bazą danych - dokonaj konfiguracji");

// A freshly installed program started through its splash window. The
// database is closed first: opening it is the splash's job.
class SplashTest : public ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    stan().baza_danych.close();
    // A short wait on a busy file, so that the case of a database locked by another program is
    // over quickly.
    stan().baza_danych.setBusyTimeout(200);
  }
  // The main window is reached through its splash, so it is deleted first; a splash that never
  // opened one returns null, and deleting null does nothing. Both go before the base class takes
  // down what the windows may still use.
  void TearDown() override {
    for (SplashWindow* s : splashes_) {
      delete s->glowne();
      delete s;
    }
    ProgramFolderTest::TearDown();
  }

  // Builds a window without starting it, for tests that have to set something before start(). The
  // Polish locale is the default because its decimal separator is the comma: no message about the
  // separator then mixes with the messages a test counts.
  SplashWindow& make(const QLocale& ustawienia = QLocale(QLocale::Polish, QLocale::Poland)) {
    auto* s = new SplashWindow(ustawienia);
    splashes_.push_back(s);
    return *s;
  }
  SplashWindow& start(const QLocale& ustawienia = QLocale(QLocale::Polish, QLocale::Poland)) {
    SplashWindow& s = make(ustawienia);
    s.start();
    return s;
  }
  // Sends a real mouse click, so the label's connection to its action is tested too. A failed
  // ASSERT leaves only this helper, not the test that called it; callers therefore check the
  // effect of the click themselves.
  void click(SplashWindow& s, const char* name) {
    auto* etykieta = s.findChild<ClickableLabel*>(QString::fromLatin1(name));
    ASSERT_NE(etykieta, nullptr);
    QTest::mouseClick(etykieta, Qt::LeftButton);
  }
  // Read from the file at each call, so a test sees what the start has written there.
  QString ini_value(const char* key) {
    return czytaj_ini(QStringLiteral("sciezka_bazy"), QString::fromLatin1(key), ini());
  }
  void set_ini(const char* key, const QString& value) {
    zapisz_ini(QStringLiteral("sciezka_bazy"), QString::fromLatin1(key), value, ini());
  }
  // A database folder after the first start has been done.
  void use_folder(const QString& katalog) {
    // Key "2" holding 1 marks the first start as done. Without it the start would replace the
    // folder set on the next line by the program's own dane folder, and the case under test would
    // never be reached.
    set_ini("2", QStringLiteral("1"));
    set_ini("baza", katalog);
  }

  // Owns the windows made by make() and start(); a test that creates one itself has to add it
  // here, or TearDown will not delete it.
  std::vector<SplashWindow*> splashes_;
};

TEST_F(SplashTest, FirstStartPointsAtTheOwnDataFolderOnce) {
  // A wrong folder is set beforehand to show that the first start overwrites whatever stands
  // there.
  set_ini("baza", QStringLiteral("/gdzie/indziej"));
  SplashWindow& first = start();
  EXPECT_EQ(ini_value("baza"), folder() + QStringLiteral("/dane"));
  EXPECT_EQ(ini_value("2"), QStringLiteral("1"));
  // ladowanie() is 1 after an accepted database and 0 after a refused one; the tests below rely on
  // both values.
  EXPECT_EQ(first.ladowanie(), 1);
  EXPECT_TRUE(stan().baza_danych.isOpen());
  EXPECT_EQ(stan().plik_bazy, folder() + QStringLiteral("/dane/przelewy.mdb"));
  EXPECT_TRUE(msgs.shown.empty());

  // The second start takes the folder as it is, even a wrong one.
  set_ini("baza", QStringLiteral("/gdzie/indziej"));
  // Key "2" was set by the first start, so this one leaves the folder alone and refuses it, as no
  // database is there.
  start();
  EXPECT_EQ(ini_value("baza"), QStringLiteral("/gdzie/indziej"));
  EXPECT_EQ(msgs.texts_shown(),
            QStringList{kPolaczenie + "\n\n" +
                        opis_odrzucenia(RejectionReason::NotFound, "/gdzie/indziej/przelewy.mdb")});
}

// Uses two windows. The first keeps its usual time, so its countdown can still be seen running;
// the second gets a very short one, so the handover itself can be awaited.
TEST_F(SplashTest, AcceptedDatabaseHandsOverToTheMainWindow) {
  SplashWindow& s = start();
  EXPECT_EQ(s.ladowanie(), 1);
  EXPECT_TRUE(s.przekazanie_odliczane());
  EXPECT_EQ(s.findChild<QLabel*>(QStringLiteral("wersja"))->text(), QStringLiteral("Wersja: %1.%2.%3")
                                                                        .arg(FORMULANT_VERSION_MAJOR)
                                                                        .arg(FORMULANT_VERSION_MINOR)
                                                                        .arg(FORMULANT_VERSION_PATCH));

  SplashWindow& quick = make();
  // Has to come before start(), which sets the countdown going.
  quick.ustaw_czas_przekazania(20);
  quick.start();
  ASSERT_TRUE(quick.przekazanie_odliczane());
  // glowne() stays null until the handover, which comes only after the countdown; the test has to
  // wait for it and cannot look straight after start().
  ASSERT_TRUE(czekaj_az([&] { return quick.glowne() != nullptr; }));
  EXPECT_TRUE(quick.glowne()->isVisible());
  EXPECT_TRUE(quick.glowne()->isMaximized());
  EXPECT_FALSE(quick.isVisible());
  EXPECT_TRUE(msgs.shown.empty());
}

TEST_F(SplashTest, WejdzOpensTheMainWindowAtOnceAndOnlyOnce) {
  SplashWindow& s = start();
  click(s, "wejdz");
  ASSERT_NE(s.glowne(), nullptr);
  MainWindow* glowne = s.glowne();
  EXPECT_TRUE(glowne->isVisible());
  EXPECT_FALSE(s.isVisible());
  // Entering by hand ends the countdown; left running, it would come to the handover a second
  // time.
  EXPECT_FALSE(s.przekazanie_odliczane());
  // Called directly because the window with the label is hidden by now. The same pointer
  // afterwards shows that no second main window was made.
  s.wejdz();
  EXPECT_EQ(s.glowne(), glowne);
}

// What a wrong database folder holds.
struct BadFolder {
  // Becomes the last part of the test's name, so it may hold only what GoogleTest allows there:
  // letters, digits and underscores.
  const char* name;
  // Gets the program's folder and the path of its good database, and returns the folder to write
  // into the ini. It runs inside the test body, after SetUp, so it may copy the database and take
  // locks.
  std::function<QString(const QString& folder, const QString& database)> prepare;
  RejectionReason reason;
};

// Another program keeps the database busy while the test runs.
std::unique_ptr<DatabaseLock> g_lock;

// Runs one refusal for each BadFolder, on top of the ordinary splash fixture.
class BadDatabaseTest : public SplashTest, public ::testing::WithParamInterface<BadFolder> {
 protected:
  void TearDown() override {
    // The lock is a global, so it would outlast the test. It is let go before the base class
    // clears up, and the next case starts without it.
    g_lock.reset();
    SplashTest::TearDown();
  }
};

TEST_P(BadDatabaseTest, GivesTheConnectionMessageAndStillEnters) {
  const QString katalog = GetParam().prepare(folder(), databaseFile());
  const QString plik = katalog + QStringLiteral("/przelewy.mdb");
  // Taken after prepare() has made its changes, so a difference found later can only come from the
  // start or the main window.
  const QByteArray before = file_hash(plik);
  use_folder(katalog);

  SplashWindow& s = start();
  // The message says why, in words the user can act on.
  EXPECT_EQ(msgs.texts_shown(), QStringList{kPolaczenie + "\n\n" + opis_odrzucenia(GetParam().reason, plik)});
  EXPECT_EQ(s.ladowanie(), 0);
  // After a refusal nothing happens by itself: the window stays until the user picks wejdz or
  // anuluj.
  EXPECT_FALSE(s.przekazanie_odliczane());
  EXPECT_FALSE(stan().baza_danych.isOpen());
  EXPECT_EQ(file_hash(plik), before) << "the rejected file was written to";
  EXPECT_EQ(ini_value("baza"), katalog);

  // The user may enter without a database. The main window has to open all the same, and must
  // leave the refused file as untouched as the start did.
  click(s, "wejdz");
  ASSERT_NE(s.glowne(), nullptr);
  EXPECT_TRUE(s.glowne()->isVisible());
  EXPECT_FALSE(s.isVisible());
  EXPECT_EQ(file_hash(plik), before);
}

QString bare_folder(const QString& root, const char* name) {
  const QString k = root + QLatin1Char('/') + QLatin1String(name);
  QDir().mkpath(k);
  return k;
}

// Copies the good database and runs one statement on the copy, so each case differs from an
// accepted database in a single point. Cases that spoil the file by other means pass "SELECT 1",
// which changes nothing. The connection has a name of its own to keep it apart from the program's.
QString folder_with_copy(const QString& root, const QString& database, const char* sql) {
  const QString k = bare_folder(root, "kopia");
  const QString plik = k + QStringLiteral("/przelewy.mdb");
  QFile::copy(database, plik);
  Database db(QStringLiteral("zmiana"));
  db.open(plik);
  db.exec(QString::fromLatin1(sql));
  return k;
}

INSTANTIATE_TEST_SUITE_P(
    Folders, BadDatabaseTest,
    ::testing::Values(
        BadFolder{"MissingFolder",
                  [](const QString& root, const QString&) { return root + QStringLiteral("/nie/ma"); },
                  RejectionReason::NotFound},
        BadFolder{"FolderWithoutDatabase",
                  [](const QString& root, const QString&) { return bare_folder(root, "pusty"); },
                  RejectionReason::NotFound},
        BadFolder{"ForeignFile",
                  [](const QString& root, const QString&) {
                    const QString k = bare_folder(root, "obcy");
                    QFile f(k + QStringLiteral("/przelewy.mdb"));
                    f.open(QIODevice::WriteOnly);
                    // The length is given because the text holds zero bytes, at which a plain C
                    // string would end: 15 characters, 3 zeros and 10 characters make 28.
                    f.write(QByteArray("Standard Jet DB\0\0\0 obcy plik", 28));
                    return k;
                  },
                  RejectionReason::ForeignFile},
        BadFolder{"OtherMark",
                  [](const QString& root, const QString& db) {
                    // All tables and columns stay right and only the mark differs, so the refusal
                    // can rest on nothing else.
                    return folder_with_copy(root, db, "UPDATE \"123\" SET \"123\" = 1");
                  },
                  RejectionReason::ForeignFile},
        BadFolder{"WrittenByANewerVersion",
                  [](const QString& root, const QString& db) {
                    // user_version is a number SQLite keeps in the file's header for programs to
                    // use; here it is raised above what this program accepts.
                    return folder_with_copy(root, db, "PRAGMA user_version = 2");
                  },
                  RejectionReason::NewerVersion},
        BadFolder{"Damaged",
                  [](const QString& root, const QString& db) {
                    const QString k = folder_with_copy(root, db, "SELECT 1");
                    QFile f(k + QStringLiteral("/przelewy.mdb"));
                    // ReadWrite keeps the contents. WriteOnly alone would empty the file, and the
                    // case would no longer be a damaged database.
                    f.open(QIODevice::ReadWrite);
                    // The header of an SQLite file takes its first 100 bytes. Writing from byte
                    // 100 on leaves it whole, so the file still passes for SQLite, but the page
                    // describing the tables is ruined: hence Unreadable and not ForeignFile.
                    f.seek(100);
                    f.write(QByteArray(400, '\xff'));
                    return k;
                  },
                  RejectionReason::Unreadable},
        BadFolder{"LockedByAnotherProgram",
                  [](const QString& root, const QString& db) {
                    const QString k = folder_with_copy(root, db, "SELECT 1");
                    // Has to outlive this lambda, as the start comes after it returns; a local
                    // lock would be gone by then.
                    g_lock = std::make_unique<DatabaseLock>(k + QStringLiteral("/przelewy.mdb"));
                    stan().baza_danych.close();
                    return k;
                  },
                  RejectionReason::Busy}),
    [](const ::testing::TestParamInfo<BadFolder>& i) { return std::string(i.param.name); });

// The refusal leaves the window waiting without a countdown, so anuluj is the only thing that
// happens here and no main window may follow.
TEST_F(SplashTest, AnulujAfterARejectedDatabaseEndsWithoutTheMainWindow) {
  use_folder(folder() + QStringLiteral("/nie/ma"));
  SplashWindow& s = start();
  click(s, "anuluj");
  EXPECT_FALSE(s.isVisible());
  EXPECT_EQ(s.glowne(), nullptr);
}

TEST_F(SplashTest, DecimalSeparatorOtherThanTheCommaIsReportedAndStartGoesOn) {
  // An empty text means there is nothing to report. German settings use the comma as well, so it
  // is the separator that counts, not the language.
  EXPECT_EQ(komunikat_separatora(QLocale(QLocale::Polish, QLocale::Poland)), QString());
  EXPECT_EQ(komunikat_separatora(QLocale(QLocale::German, QLocale::Germany)), QString());

  SplashWindow& s = start(QLocale(QLocale::English, QLocale::UnitedStates));
  EXPECT_EQ(msgs.texts_shown(),
            QStringList{QStringLiteral("Separatorem liczb dziesiętnych w twoim systemie  jest > . <\n"
                                       "Program do poprawnej pracy potrzebuje separatora > , < (przecinek)\n"
                                       " -  zmień separator w Ustawieniach Regionalnych")});
  // The message is only a notice: unlike a refused database it leaves ladowanie() at 1 and the
  // countdown running.
  EXPECT_EQ(s.ladowanie(), 1);
  EXPECT_TRUE(s.przekazanie_odliczane());
}

TEST_F(SplashTest, UpToDateDatabaseIsNotReopenedNorWritten) {
  const QByteArray before = file_hash(databaseFile());
  // Accepted, as against Upgraded, says that the database needed no change; the equal hash below
  // confirms it from the file's side.
  EXPECT_EQ(jak_tam_baza(ini()), DatabaseState::Accepted);
  EXPECT_TRUE(stan().baza_danych.isOpen());
  EXPECT_EQ(file_hash(databaseFile()), before);
}

TEST_F(SplashTest, DatabaseWithoutTheDecisionNumberIsUpgradedAndOpenedAgain) {
  {
    // A second connection in a block of its own, so that it is gone before the start opens the
    // same file.
    Database stara(QStringLiteral("stara"));
    ASSERT_TRUE(stara.open(databaseFile()));
    // Taking the column out of both tables gives the file the shape it had before the decision
    // number existed.
    stara.exec(QStringLiteral("ALTER TABLE kartotekazus DROP COLUMN nrdecyzji"));
    stara.exec(QStringLiteral("ALTER TABLE kartotekazuscykl DROP COLUMN nrdecyzji"));
  }
  SplashWindow& s = start();
  EXPECT_EQ(s.ladowanie(), 1);
  EXPECT_TRUE(stan().baza_danych.isOpen());
  EXPECT_FALSE(vertabel::brak_kolumny(stan().baza_danych, QStringLiteral("kartotekazus"),
                                      QStringLiteral("nrdecyzji")));
  EXPECT_FALSE(vertabel::brak_kolumny(stan().baza_danych, QStringLiteral("kartotekazuscykl"),
                                      QStringLiteral("nrdecyzji")));
  // Writes to the new column through the connection the start left open, which shows that this
  // connection knows the upgraded table.
  stan().baza_danych.exec(QStringLiteral("INSERT INTO kartotekazus (nrdecyzji, bufor) VALUES ('', 1)"));
  EXPECT_TRUE(msgs.shown.empty());
  // Nothing is left to upgrade at the next start.
  EXPECT_EQ(jak_tam_baza(ini()), DatabaseState::Accepted);
}

// The statements that write (schema, rows, a write transaction) a connection
// runs while it lives.
class WritingStatements {
 public:
  // Needs an open SQLite connection, which has to stay open until the destructor has run. The
  // driver's handle is a QVariant holding an sqlite3*, so constData() points at that pointer,
  // hence the cast to a pointer to a pointer. SQLite keeps the address of this object for the
  // callback, so the object must not be copied or moved while it traces.
  explicit WritingStatements(Database& db) {
    const QVariant v = db.handle().driver()->handle();
    db_ = *static_cast<sqlite3* const*>(v.constData());
    sqlite3_trace_v2(db_, SQLITE_TRACE_STMT, &WritingStatements::trace, this);
  }
  // An empty event mask ends the tracing, so SQLite does not call back into an object that is
  // gone.
  ~WritingStatements() { sqlite3_trace_v2(db_, 0, nullptr, nullptr); }
  QStringList seen;

 private:
  // Called by SQLite as a statement begins to run; for SQLITE_TRACE_STMT the last argument is its
  // SQL text. The function is static because SQLite takes a plain C function, and the object comes
  // back through the context pointer.
  static int trace(unsigned, void* self, void*, void* text) {
    const QString sql = QString::fromUtf8(static_cast<const char*>(text)).trimmed();
    for (const char* word : {"CREATE", "ALTER", "DROP", "INSERT", "UPDATE", "DELETE", "BEGIN"}) {
      if (sql.startsWith(QLatin1String(word), Qt::CaseInsensitive)) {
        static_cast<WritingStatements*>(self)->seen << sql;
      }
    }
    return 0;
  }
  sqlite3* db_ = nullptr;
};

TEST_F(SplashTest, AnUpToDateDatabaseRunsNoWritingStatementAtStart) {
  // Opened directly and not through a splash, so that the trace below covers
  // uaktualnij_przy_starcie() alone.
  ASSERT_TRUE(stan().baza_danych.open(databaseFile()));
  {
    WritingStatements s(stan().baza_danych);
    // False stands for nothing to upgrade. The list is checked as well, since a statement that
    // changes nothing in the end would still need the right to write.
    EXPECT_FALSE(vertabel::uaktualnij_przy_starcie(stan().baza_danych));
    EXPECT_EQ(s.seen, QStringList{}) << s.seen.join('\n').toStdString();
  }
  // A missing index is the only statement.
  stan().baza_danych.exec(QStringLiteral("DROP INDEX ix_kartoteka_data"));
  {
    WritingStatements s(stan().baza_danych);
    vertabel::uaktualnij_przy_starcie(stan().baza_danych);
    // Exactly one, so not even a BEGIN may stand around the new index. ASSERT, because the next
    // line reads the first entry.
    ASSERT_EQ(s.seen.size(), 1);
    EXPECT_TRUE(s.seen[0].contains("ix_kartoteka_data"));
  }
}

// Marks the file with chattr, which takes special rights and a file system that knows the mark;
// where the command fails the test is skipped.
TEST_F(SplashTest, AReadOnlyDatabaseIsRejectedSayingSoAndWhatToDo) {
  // The immutable mark holds for root too, whom the permission bits do not stop.
  if (QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), databaseFile()}) != 0) {
    GTEST_SKIP() << "the file system takes no immutable mark (chattr +i)";
  }
  start();
  // Taken off before any check: an ASSERT that left the test earlier would leave a file that
  // TearDown cannot delete.
  QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), databaseFile()});
  ASSERT_EQ(msgs.shown.size(), 1u);
  EXPECT_EQ(msgs.shown[0].text,
            kPolaczenie + "\n\n" + opis_odrzucenia(RejectionReason::ReadOnly, databaseFile()));
  EXPECT_TRUE(msgs.shown[0].text.contains("tylko do odczytu"));
  EXPECT_TRUE(msgs.shown[0].text.contains("nadaj prawo zapisu"));
}

// Skipped where the system already uses the comma, as the test would then prove nothing.
TEST_F(SplashTest, TheSystemsRegionalSettingsChangeNoAmount) {
  // A fresh Debian runs with C.UTF-8, whose decimal separator is the point.
  if (QLocale::system().decimalPoint() == QLatin1String(",")) {
    GTEST_SKIP() << "the system's settings use the decimal comma already";
  }
  // Made by hand because make() would pass the Polish locale, while the window's own default is
  // what is tested here. It is added to splashes_ so that TearDown deletes it.
  auto* s = new SplashWindow;
  splashes_.push_back(s);
  s->start();
  EXPECT_TRUE(msgs.shown.empty()) << msgs.texts_shown().join('|').toStdString();
  EXPECT_EQ(s->ladowanie(), 1);
  // The comma is read as the decimal separator and written back with two places, 1234,5 becoming
  // 1234,50, although the system's own separator is another.
  EXPECT_EQ(Money::parseOrZero(u"1234,5").toText(), "1234,50");
  EXPECT_EQ(data_krotka(QDate(2026, 12, 15)), "15.12.2026");
  EXPECT_EQ(data_z_tekstu("15.12.2026"), QDate(2026, 12, 15));
}

// With [serwer_bazy] naming a server, the start opens the server's
// database, checks its mark and upgrades it like a file; a server database
// that cannot be reached is refused with the server's reason.
TEST_F(SplashTest, ServerDatabaseIsCheckedAndUpgradedAtStart) {
  const QString powod = test_server::skip_reason();
  if (!powod.isEmpty()) GTEST_SKIP() << powod.toStdString();
  test_server::FreshDatabase serwer;
  {
    Database nowa(QStringLiteral("nowa"));
    ASSERT_TRUE(nowa.openServer(serwer.server()));
    schema::create(nowa);
    // Leaves the new database one column short, so that the first check has something to upgrade;
    // the second then finds nothing and answers Accepted.
    nowa.exec(QStringLiteral("ALTER TABLE kartotekazus DROP COLUMN nrdecyzji"));
  }
  ASSERT_TRUE(zapisz_ustawienia_bazy({DatabaseKind::Server, serwer.server()}, ini()));
  stan().baza_danych.close();
  EXPECT_EQ(jak_tam_baza(ini()), DatabaseState::Upgraded);
  ASSERT_TRUE(stan().baza_danych.isServer());
  EXPECT_FALSE(vertabel::brak_kolumny(stan().baza_danych, QStringLiteral("kartotekazus"),
                                      QStringLiteral("nrdecyzji")));
  EXPECT_EQ(jak_tam_baza(ini()), DatabaseState::Accepted);
  EXPECT_TRUE(msgs.shown.empty());

  DatabaseServer brak = serwer.server();
  // The server is the same and answers, but it has no database of this name, so the refusal has to
  // come from the server and name that database.
  brak.baza += QStringLiteral("_brak");
  ASSERT_TRUE(zapisz_ustawienia_bazy({DatabaseKind::Server, brak}, ini()));
  RejectionReason odrzucenie = RejectionReason::None;
  QString opis;
  EXPECT_EQ(jak_tam_baza(ini(), &odrzucenie, &opis), DatabaseState::Rejected);
  EXPECT_EQ(odrzucenie, RejectionReason::Server);
  // The good connection of the earlier checks must not stay open behind a refusal, or the program
  // would go on working on the former database.
  EXPECT_FALSE(stan().baza_danych.isOpen());
  EXPECT_TRUE(opis.startsWith(QStringLiteral("Nie można połączyć się z serwerem bazy danych")))
      << opis.toStdString();
  EXPECT_TRUE(opis.contains(brak.baza));
  EXPECT_FALSE(opis.contains(QStringLiteral("Bazolog")));
}

// A server's database the program starts on for the first time.
class ServerStartTest : public SplashTest {
 protected:
  // GTEST_SKIP here keeps the test body from running, but TearDown still runs; serwer_ is then
  // null, and resetting it does no harm.
  void SetUp() override {
    SplashTest::SetUp();
    const QString powod = test_server::skip_reason();
    if (!powod.isEmpty()) GTEST_SKIP() << powod.toStdString();
    serwer_ = std::make_unique<test_server::FreshDatabase>();
  }
  void TearDown() override {
    // The base class goes first, so the windows are gone before the server's database is given up:
    // PostgreSQL does not drop a database that still has connections.
    SplashTest::TearDown();
    serwer_.reset();
  }
  // The tables of the server's database, seen by a connection of its own.
  QStringList server_tables() {
    // Does not depend on stan(), whose connection is closed after a refusal. The check is an
    // EXPECT because ASSERT works only in functions that return void.
    Database db(QStringLiteral("podglad"));
    EXPECT_TRUE(db.openServer(serwer_->server()));
    return db.tables();
  }
  void use_server(const DatabaseServer& s) {
    ASSERT_TRUE(zapisz_ustawienia_bazy({DatabaseKind::Server, s}, ini()));
  }

  std::unique_ptr<test_server::FreshDatabase> serwer_;
};

// A new office on a server: the empty database is said to be empty and,
// after the user's yes, becomes Formulant's, and the program starts on it;
// without the yes nothing is created there.
TEST_F(ServerStartTest, AnEmptyServerDatabaseBecomesFormulantsWithTheUsersYes) {
  use_server(serwer_->server());
  // The answer waiting for the question whether to set up the empty database.
  msgs.yesNo = {false};
  SplashWindow& odmowa = start();
  EXPECT_EQ(odmowa.ladowanie(), 0);
  EXPECT_FALSE(stan().baza_danych.isOpen());
  EXPECT_EQ(server_tables(), QStringList{});
  // First the question, then the refusal telling that nothing was created.
  ASSERT_EQ(msgs.shown.size(), 2u);
  EXPECT_TRUE(msgs.shown[0].text.contains(QStringLiteral("jest pusta"))) << msgs.shown[0].text.toStdString();
  EXPECT_TRUE(msgs.shown[0].text.contains(serwer_->server().baza));
  EXPECT_TRUE(msgs.shown[1].text.contains(QStringLiteral("nie utworzył")))
      << msgs.shown[1].text.toStdString();

  msgs.shown.clear();
  msgs.yesNo = {true};
  // Same ini and same empty database as before; only the answer differs.
  SplashWindow& zgoda = start();
  ASSERT_EQ(msgs.shown.size(), 1u) << msgs.texts_shown().join('|').toStdString();
  EXPECT_TRUE(msgs.shown[0].text.contains(QStringLiteral("jest pusta")));
  // After a yes the start succeeds, so the message about the missing connection must not appear.
  EXPECT_FALSE(msgs.shown[0].text.contains(kPolaczenie));
  EXPECT_EQ(zgoda.ladowanie(), 1);
  EXPECT_TRUE(zgoda.przekazanie_odliczane());
  ASSERT_TRUE(stan().baza_danych.isServer());
  EXPECT_TRUE(server_tables().contains(QStringLiteral("kartoteka")));
  // A row stored through the program's connection shows that the new tables can be used, not
  // merely listed.
  stan().baza_danych.exec(QStringLiteral("INSERT INTO tb_aukcje (aukcje_id, aukcje_tytul) VALUES (1, 'x')"));
  // The next start takes it without a question.
  msgs.shown.clear();
  EXPECT_EQ(jak_tam_baza(ini()), DatabaseState::Accepted);
  EXPECT_TRUE(msgs.shown.empty());
}

// A database holding another program's tables is refused, saying so and
// naming them; nothing is asked and nothing created there.
TEST_F(ServerStartTest, AServerDatabaseOfAnotherProgramIsRefusedWithItsReason) {
  {
    Database obca(QStringLiteral("obca"));
    ASSERT_TRUE(obca.openServer(serwer_->server()));
    obca.exec(QStringLiteral("CREATE TABLE faktury (id integer, numer text)"));
  }
  use_server(serwer_->server());
  // A yes is held ready on purpose: were the question asked after all, it would show in msgs, and
  // tables created on that yes would show in server_tables() below.
  msgs.yesNo = {true};
  RejectionReason powod = RejectionReason::None;
  QString opis;
  EXPECT_EQ(jak_tam_baza(ini(), &powod, &opis), DatabaseState::Rejected);
  EXPECT_EQ(powod, RejectionReason::Server);
  EXPECT_TRUE(msgs.shown.empty());
  EXPECT_TRUE(opis.contains(QStringLiteral("innego programu"))) << opis.toStdString();
  EXPECT_TRUE(opis.contains(QStringLiteral("faktury")));
  EXPECT_FALSE(stan().baza_danych.isOpen());
  EXPECT_EQ(server_tables(), QStringList{QStringLiteral("faktury")});
}

// A password the server does not take is told as such, for that server
// and user, not as a damaged database file.
TEST_F(ServerStartTest, AWrongPasswordIsToldForTheServerAndUser) {
  const QString powod = test_server::control_skip_reason();
  if (!powod.isEmpty()) GTEST_SKIP() << powod.toStdString();
  // A role with a password known to the test; the connection is then asked for in its name.
  test_server::PasswordRole rola;
  DatabaseServer s = serwer_->server();
  s.uzytkownik = rola.name();
  use_server(s);
  // No password file of the user running the tests answers for the role.
  const QByteArray bylPlik = qgetenv("PGPASSFILE");
  // libpq looks for passwords in the file PGPASSFILE names. Pointing it at a file that is not
  // there makes the program ask, so the answer comes from msgs.
  qputenv("PGPASSFILE", (folder() + QStringLiteral("/brak_pliku_hasel")).toUtf8());
  // The right password with one letter more, so it is certainly wrong.
  msgs.texts = {rola.password() + QStringLiteral("x")};
  SplashWindow& sp = start();
  // Put back before the checks, so an ASSERT that ends the test cannot leave the changed setting
  // to later tests.
  qputenv("PGPASSFILE", bylPlik);
  EXPECT_EQ(sp.ladowanie(), 0);
  // The question for the password and then the refusal: a wrong answer is not followed by a second
  // question.
  ASSERT_EQ(msgs.shown.size(), 2u) << msgs.texts_shown().join('|').toStdString();
  EXPECT_TRUE(msgs.shown[0].text.contains(QStringLiteral("Hasło użytkownika ") + rola.name()));
  const QString tekst = msgs.shown[1].text;
  EXPECT_TRUE(
      tekst.contains(QStringLiteral("Serwer bazy danych %1:%2 nie przyjął hasła użytkownika %3 - hasło jest "
                                    "błędne")
                         .arg(s.host)
                         .arg(s.port)
                         .arg(rola.name())))
      << tekst.toStdString();
  EXPECT_FALSE(tekst.contains(QStringLiteral("Bazolog")));
  EXPECT_FALSE(tekst.contains(QStringLiteral("przelewy.mdb")));
  // The password typed begins with the right one, so this check keeps both out of the message.
  EXPECT_FALSE(tekst.contains(rola.password()));

  // The right one is taken.
  msgs.shown.clear();
  msgs.texts = {rola.password()};
  qputenv("PGPASSFILE", (folder() + QStringLiteral("/brak_pliku_hasel")).toUtf8());
  Database db(QStringLiteral("z_haslem"));
  // Calls the connecting function directly, with a connection of its own and no splash; the single
  // message counted below is the question for the password.
  EXPECT_TRUE(polacz_z_serwerem(db, s));
  qputenv("PGPASSFILE", bylPlik);
  EXPECT_EQ(msgs.shown.size(), 1u);
}

// The connection asks the encryption chosen: a server without it is
// refused when it is required, saying so; without it the same server serves.
TEST_F(ServerStartTest, TheChosenEncryptionIsAskedOfTheServer) {
  DatabaseServer s = serwer_->server();
  // With "require" libpq gives up when the server offers no encryption and does not fall back to a
  // plain connection. The test therefore counts on a test server without SSL.
  s.sslmode = QStringLiteral("require");
  Database db(QStringLiteral("szyfrowane"));
  QString blad;
  EXPECT_FALSE(db.openServer(s, {}, &blad));
  EXPECT_TRUE(blad.contains(QStringLiteral("nie przyjmuje połączeń szyfrowanych (SSL)")))
      << blad.toStdString();
  s.sslmode = QStringLiteral("disable");
  // The same object connects after its failed attempt, so a refusal leaves it usable; only sslmode
  // has changed in between.
  EXPECT_TRUE(db.openServer(s, {}, &blad)) << blad.toStdString();
}

}  // namespace
