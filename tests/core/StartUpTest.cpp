#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTest>
#include <memory>

#include "core/AppState.h"
#include "core/ClickableLabel.h"
#include "core/IniFile.h"
#include "core/MainWindow.h"
#include "core/SplashWindow.h"
#include "core/StartUp.h"
#include "core/Vertabel.h"
#include "tests/support/DatabaseLock.h"
#include "tests/support/ProgramFolderFixture.h"
#include "tests/support/WaitFor.h"

namespace {

const QString kPolaczenie =
    QStringLiteral("Twój program nie ma połączenia z bazą danych - dokonaj konfiguracji");

// A freshly installed program started through its splash window. The
// database is closed first: opening it is the splash's job.
class SplashTest : public ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    stan().baza_danych.close();
    stan().baza_danych.setBusyTimeout(200);
  }
  void TearDown() override {
    for (SplashWindow* s : splashes_) {
      delete s->glowne();
      delete s;
    }
    ProgramFolderTest::TearDown();
  }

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
  void click(SplashWindow& s, const char* name) {
    auto* etykieta = s.findChild<EtykietaKlikana*>(QString::fromLatin1(name));
    ASSERT_NE(etykieta, nullptr);
    QTest::mouseClick(etykieta, Qt::LeftButton);
  }
  QString ini_value(const char* key) {
    return czytaj_ini(QStringLiteral("sciezka_bazy"), QString::fromLatin1(key), ini());
  }
  void set_ini(const char* key, const QString& value) {
    zapisz_ini(QStringLiteral("sciezka_bazy"), QString::fromLatin1(key), value, ini());
  }
  // A database folder after the first start has been done.
  void use_folder(const QString& katalog) {
    set_ini("2", QStringLiteral("1"));
    set_ini("baza", katalog);
  }

  std::vector<SplashWindow*> splashes_;
};

TEST_F(SplashTest, FirstStartPointsAtTheOwnDataFolderOnce) {
  set_ini("baza", QStringLiteral("/gdzie/indziej"));
  SplashWindow& first = start();
  EXPECT_EQ(ini_value("baza"), folder() + QStringLiteral("/dane"));
  EXPECT_EQ(ini_value("2"), QStringLiteral("1"));
  EXPECT_EQ(first.ladowanie(), 1);
  EXPECT_TRUE(stan().baza_danych.isOpen());
  EXPECT_EQ(stan().plik_bazy, folder() + QStringLiteral("/dane/przelewy.mdb"));
  EXPECT_TRUE(msgs.shown.empty());

  // The second start takes the folder as it is, even a wrong one.
  set_ini("baza", QStringLiteral("/gdzie/indziej"));
  start();
  EXPECT_EQ(ini_value("baza"), QStringLiteral("/gdzie/indziej"));
  EXPECT_EQ(msgs.texts_shown(), QStringList{kPolaczenie});
}

TEST_F(SplashTest, AcceptedDatabaseHandsOverToTheMainWindow) {
  SplashWindow& s = start();
  EXPECT_EQ(s.ladowanie(), 1);
  EXPECT_TRUE(s.przekazanie_odliczane());
  EXPECT_EQ(s.findChild<QLabel*>(QStringLiteral("wersja"))->text(), QStringLiteral("Wersja: %1.%2.%3")
                                                                        .arg(FORMULANT_VERSION_MAJOR)
                                                                        .arg(FORMULANT_VERSION_MINOR)
                                                                        .arg(FORMULANT_VERSION_PATCH));

  SplashWindow& quick = make();
  quick.ustaw_czas_przekazania(20);
  quick.start();
  ASSERT_TRUE(quick.przekazanie_odliczane());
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
  EXPECT_FALSE(s.przekazanie_odliczane());
  s.wejdz();
  EXPECT_EQ(s.glowne(), glowne);
}

// What a wrong database folder holds.
struct BadFolder {
  const char* name;
  std::function<QString(const QString& folder, const QString& database)> prepare;
};

// Another program keeps the database busy while the test runs.
std::unique_ptr<DatabaseLock> g_lock;

class BadDatabaseTest : public SplashTest, public ::testing::WithParamInterface<BadFolder> {
 protected:
  void TearDown() override {
    g_lock.reset();
    SplashTest::TearDown();
  }
};

TEST_P(BadDatabaseTest, GivesTheConnectionMessageAndStillEnters) {
  const QString katalog = GetParam().prepare(folder(), databaseFile());
  const QString plik = katalog + QStringLiteral("/przelewy.mdb");
  const QByteArray before = file_hash(plik);
  use_folder(katalog);

  SplashWindow& s = start();
  EXPECT_EQ(msgs.texts_shown(), QStringList{kPolaczenie});
  EXPECT_EQ(s.ladowanie(), 0);
  EXPECT_FALSE(s.przekazanie_odliczane());
  EXPECT_FALSE(stan().baza_danych.isOpen());
  EXPECT_EQ(file_hash(plik), before) << "the rejected file was written to";
  EXPECT_EQ(ini_value("baza"), katalog);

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
                  [](const QString& root, const QString&) { return root + QStringLiteral("/nie/ma"); }},
        BadFolder{"FolderWithoutDatabase",
                  [](const QString& root, const QString&) { return bare_folder(root, "pusty"); }},
        BadFolder{"ForeignFile",
                  [](const QString& root, const QString&) {
                    const QString k = bare_folder(root, "obcy");
                    QFile f(k + QStringLiteral("/przelewy.mdb"));
                    f.open(QIODevice::WriteOnly);
                    f.write(QByteArray("Standard Jet DB\0\0\0 obcy plik", 28));
                    return k;
                  }},
        BadFolder{"OtherMark",
                  [](const QString& root, const QString& db) {
                    return folder_with_copy(root, db, "UPDATE \"123\" SET \"123\" = 1");
                  }},
        BadFolder{"LockedByAnotherProgram",
                  [](const QString& root, const QString& db) {
                    const QString k = folder_with_copy(root, db, "SELECT 1");
                    g_lock = std::make_unique<DatabaseLock>(k + QStringLiteral("/przelewy.mdb"));
                    stan().baza_danych.close();
                    return k;
                  }}),
    [](const ::testing::TestParamInfo<BadFolder>& i) { return std::string(i.param.name); });

TEST_F(SplashTest, AnulujAfterARejectedDatabaseEndsWithoutTheMainWindow) {
  use_folder(folder() + QStringLiteral("/nie/ma"));
  SplashWindow& s = start();
  click(s, "anuluj");
  EXPECT_FALSE(s.isVisible());
  EXPECT_EQ(s.glowne(), nullptr);
}

TEST_F(SplashTest, DecimalSeparatorOtherThanTheCommaIsReportedAndStartGoesOn) {
  EXPECT_EQ(komunikat_separatora(QLocale(QLocale::Polish, QLocale::Poland)), QString());
  EXPECT_EQ(komunikat_separatora(QLocale(QLocale::German, QLocale::Germany)), QString());

  SplashWindow& s = start(QLocale(QLocale::English, QLocale::UnitedStates));
  EXPECT_EQ(msgs.texts_shown(),
            QStringList{QStringLiteral("Separatorem liczb dziesiętnych w twoim systemie  jest > . <\n"
                                       "Program do poprawnej pracy potrzebuje separatora > , < (przecinek)\n"
                                       " -  zmień separator w Ustawieniach Regionalnych")});
  EXPECT_EQ(s.ladowanie(), 1);
  EXPECT_TRUE(s.przekazanie_odliczane());
}

TEST_F(SplashTest, UpToDateDatabaseIsNotReopenedNorWritten) {
  const QByteArray before = file_hash(databaseFile());
  EXPECT_EQ(jak_tam_baza(ini()), StanBazy::Przyjeta);
  EXPECT_TRUE(stan().baza_danych.isOpen());
  EXPECT_EQ(file_hash(databaseFile()), before);
}

TEST_F(SplashTest, DatabaseWithoutTheDecisionNumberIsUpgradedAndOpenedAgain) {
  {
    Database stara(QStringLiteral("stara"));
    ASSERT_TRUE(stara.open(databaseFile()));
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
  stan().baza_danych.exec(QStringLiteral("INSERT INTO kartotekazus (nrdecyzji, bufor) VALUES ('', 1)"));
  EXPECT_TRUE(msgs.shown.empty());
  // Nothing is left to upgrade at the next start.
  EXPECT_EQ(jak_tam_baza(ini()), StanBazy::Przyjeta);
}

}  // namespace
