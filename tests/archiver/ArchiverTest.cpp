#include <gtest/gtest.h>
#include <zip.h>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTest>
#include <future>
#include <thread>

#include "archiver/ArchivePaths.h"
#include "archiver/ArchiverSettings.h"
#include "archiver/Archiving.h"
#include "archiver/ZipArchive.h"
#include "archiver/ArchiverWindow.h"
#include "core/AppError.h"
#include "core/AppState.h"
#include "core/DatabaseMark.h"
#include "core/IniFile.h"
#include "tests/support/ProgramFolderFixture.h"

namespace {

TEST(ArchivePaths, SeparatorAndDatabaseFile) {
  EXPECT_EQ(z_separatorem(QStringLiteral("/a/b")), "/a/b/");
  EXPECT_EQ(z_separatorem(QStringLiteral("/a/b/")), "/a/b/");
  for (const char* folder : {"/x/dane", "/x/dane/", "  /x/dane  ", "\t/x/dane/ "}) {
    EXPECT_EQ(plik_bazy_w_folderze(QString::fromLatin1(folder)), "/x/dane/przelewy.mdb") << folder;
  }
}

TEST(ArchivePaths, NameIsTheDayAndFourDigitsFromZeroToEight) {
  const QDate day(2024, 3, 5);
  const QRegularExpression pattern(QStringLiteral("^/arch/20240305_([0-8]{4})\\.zip$"));
  QRandomGenerator los(7);
  QSet<QChar> digits;
  for (int i = 0; i < 2000; ++i) {
    const QString name = nazwa_archiwum(QStringLiteral("/arch"), day, los);
    const auto m = pattern.match(name);
    ASSERT_TRUE(m.hasMatch()) << name.toStdString();
    for (QChar c : m.captured(1)) digits.insert(c);
  }
  EXPECT_EQ(digits.size(), 9);

  // With and without the separator the same folder gives the same name.
  QRandomGenerator a(11), b(11);
  EXPECT_EQ(nazwa_archiwum(QStringLiteral("/arch"), day, a),
            nazwa_archiwum(QStringLiteral("/arch/"), day, b));
}

TEST(ZipArchive, CompressedFormatsAreStored) {
  for (const char* name : {"a.ZIP", "b.jpeg", "c.7z", "d.gz", "e.Mp3", "f.tgz", "g.z"}) {
    EXPECT_TRUE(bez_kompresji(QString::fromLatin1(name))) << name;
  }
  for (const char* name : {"przelewy.mdb", "a.tar", "zip", "b.zipx", "c.txt"}) {
    EXPECT_FALSE(bez_kompresji(QString::fromLatin1(name))) << name;
  }
}

// Extracts one entry of an archive into a file; gives its compression method.
std::optional<zip_int32_t> extract(const QString& archive, const QString& entry, const QString& to) {
  int error = 0;
  zip_t* zip = zip_open(QFile::encodeName(archive).constData(), ZIP_RDONLY, &error);
  if (!zip) return std::nullopt;
  std::optional<zip_int32_t> method;
  zip_stat_t st;
  if (zip_get_num_entries(zip, 0) == 1 && zip_stat(zip, entry.toUtf8().constData(), 0, &st) == 0) {
    if (zip_file_t* f = zip_fopen_index(zip, st.index, 0)) {
      QByteArray bytes(static_cast<qsizetype>(st.size), '\0');
      if (zip_fread(f, bytes.data(), st.size) == static_cast<zip_int64_t>(st.size)) {
        QFile out(to);
        if (out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size()) method = st.comp_method;
      }
      zip_fclose(f);
    }
  }
  zip_discard(zip);
  return method;
}

class ArchiverTest : public ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    archives = folder() + QStringLiteral("/archiwa");
    QDir().mkpath(archives);
  }

  // Opens the database inside an archive, checked by the engine, or fails.
  void openArchived(const QString& archive, Database& db) {
    const QString copy = folder() + QStringLiteral("/rozpakowana.mdb");
    QFile::remove(copy);
    const auto method = extract(archive, QStringLiteral("przelewy.mdb"), copy);
    ASSERT_TRUE(method.has_value()) << archive.toStdString();
    EXPECT_EQ(*method, ZIP_CM_DEFLATE);
    ASSERT_TRUE(db.open(copy));
    QSqlQuery q = db.exec(QStringLiteral("PRAGMA integrity_check"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), "ok");
    EXPECT_TRUE(sprawdz_znak_bazy(db));
  }

  static int count(Database& db, const QString& sql) {
    QSqlQuery q = db.exec(sql);
    return q.next() ? q.value(0).toInt() : -1;
  }

  QString archives;
};

TEST_F(ArchiverTest, ArchiveHoldsTheDatabase) {
  stan().baza_danych.exec(
      QStringLiteral("INSERT INTO waluty (symbol, nazwa) VALUES ('NOK', 'korona norweska')"));
  const QString name = archiwizuj(databaseFile(), archives);
  EXPECT_TRUE(name.startsWith(archives + QStringLiteral("/") +
                              QDate::currentDate().toString(QStringLiteral("yyyyMMdd")) +
                              QStringLiteral("_")));
  Database archived(QStringLiteral("z_archiwum"));
  openArchived(name, archived);
  EXPECT_EQ(count(archived, QStringLiteral("SELECT count(*) FROM waluty WHERE symbol = 'NOK'")), 1);
}

TEST_F(ArchiverTest, ArchiveTakenDuringAnOpenWriteHoldsTheLastCommittedState) {
  Database writer(QStringLiteral("piszacy"));
  ASSERT_TRUE(writer.open(databaseFile()));
  const int before = count(writer, QStringLiteral("SELECT count(*) FROM waluty"));
  writer.exec(QStringLiteral("BEGIN IMMEDIATE"));
  writer.exec(QStringLiteral("INSERT INTO waluty (symbol) VALUES ('XXX')"));
  const QString name = archiwizuj(databaseFile(), archives);
  writer.exec(QStringLiteral("COMMIT"));

  Database archived(QStringLiteral("z_archiwum"));
  openArchived(name, archived);
  EXPECT_EQ(count(archived, QStringLiteral("SELECT count(*) FROM waluty")), before);
}

// A writer whose transaction outgrew its cache has already written part of
// it into the database file: a plain copy of the file at that moment would
// be torn. The archive has to wait and take the whole transaction.
TEST_F(ArchiverTest, ArchiveWaitsOutAWriterThatIsHalfwayThroughTheFile) {
  stan().baza_danych.close();
  const QByteArray committed = file_hash(databaseFile());
  constexpr int kRows = 3000;
  std::promise<void> spilled;
  std::thread writer([&] {
    Database db(QStringLiteral("watek_piszacy"));
    ASSERT_TRUE(db.open(databaseFile()));
    db.exec(QStringLiteral("PRAGMA cache_size = 10"));
    db.exec(QStringLiteral("BEGIN IMMEDIATE"));
    for (int i = 0; i < kRows; ++i) {
      db.exec(QStringLiteral("INSERT INTO kontrach (skrot, notatki) VALUES (?, ?)"),
              {QStringLiteral("k%1").arg(i), QString(200, QLatin1Char('x'))});
    }
    spilled.set_value();
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    db.exec(QStringLiteral("COMMIT"));
  });
  spilled.get_future().wait();
  EXPECT_NE(file_hash(databaseFile()), committed)
      << "the writer did not reach the file; the test proves nothing";
  QString name;
  EXPECT_NO_THROW(name = archiwizuj(databaseFile(), archives));
  writer.join();

  Database archived(QStringLiteral("z_archiwum"));
  openArchived(name, archived);
  EXPECT_EQ(count(archived, QStringLiteral("SELECT count(*) FROM kontrach")), kRows);
}

TEST_F(ArchiverTest, AnExistingArchiveIsNeverReplaced) {
  const QDate day(2024, 3, 5);
  QRandomGenerator first(3);
  const QString taken = nazwa_archiwum(archives, day, first);
  {
    QFile f(taken);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("stare archiwum");
  }
  QRandomGenerator los(3);
  const QString name = archiwizuj(databaseFile(), archives, day, los);
  EXPECT_NE(name, taken);
  EXPECT_TRUE(QFile::exists(name));
  QFile f(taken);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), "stare archiwum");
}

TEST_F(ArchiverTest, FailuresLeaveNoArchive) {
  EXPECT_THROW(archiwizuj(databaseFile(), folder() + QStringLiteral("/brak")), AppError);
  EXPECT_FALSE(QDir(folder() + QStringLiteral("/brak")).exists());
  EXPECT_THROW(archiwizuj(folder() + QStringLiteral("/dane/brak.mdb"), archives), AppError);
  EXPECT_TRUE(QDir(archives).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(ArchiverTest, SettingsAndTheirDefaults) {
  EXPECT_EQ(plik_bazy_archiwizatora(), databaseFile());
  zapisz_ini(QStringLiteral("sciezka_bazy"), QStringLiteral("baza"), QStringLiteral("  /inna/baza  "), ini());
  EXPECT_EQ(plik_bazy_archiwizatora(), "/inna/baza/przelewy.mdb");

  zapisz_folder_archiwum(QStringLiteral("  /gdzies/archiwa "));
  EXPECT_EQ(folder_archiwum(), "/gdzies/archiwa");

  QFile::remove(ini());
  EXPECT_EQ(plik_bazy_archiwizatora(), folder() + QStringLiteral("/data/przelewy.mdb"));
  EXPECT_EQ(folder_archiwum(), folder() + QStringLiteral("/"));
}

class ArchiverWindowTest : public ArchiverTest {
 protected:
  void SetUp() override {
    ArchiverTest::SetUp();
    zapisz_folder_archiwum(archives);
    window = std::make_unique<ArchiverWindow>();
    path = window->findChild<QLineEdit*>(QStringLiteral("path_arch_edt"));
    ASSERT_NE(path, nullptr);
  }
  void click(const char* button) {
    auto* b = window->findChild<QPushButton*>(QString::fromLatin1(button));
    ASSERT_NE(b, nullptr);
    b->click();
  }
  // Clicks "Archiwizuj" and waits for its closing message.
  QString archive() {
    click("archiwizuj_btn");
    EXPECT_TRUE(QTest::qWaitFor([&] { return !msgs.shown.empty(); }, 10000));
    return msgs.shown.empty() ? QString() : msgs.shown.back().text;
  }

  std::unique_ptr<ArchiverWindow> window;
  QLineEdit* path = nullptr;
};

TEST_F(ArchiverWindowTest, FolderFromTheSettingsAndTheBrowser) {
  EXPECT_EQ(path->text(), archives);
  EXPECT_EQ(window->windowTitle(), "Archiwizator");

  window->wybierz_katalog = [](const QString&) { return std::optional<QString>(QStringLiteral(" /x/y ")); };
  click("sciezka_wybor_btn");
  EXPECT_EQ(path->text(), "/x/y/");
  window->wybierz_katalog = [](const QString&) { return std::optional<QString>(); };
  click("sciezka_wybor_btn");
  EXPECT_EQ(path->text(), "");

  path->setText(QStringLiteral("  /nowe/archiwa  "));
  click("BitBtn1");
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(czytaj_ini(QStringLiteral("archiwum"), QStringLiteral("sciezka"), ini()), "/nowe/archiwa");
}

TEST_F(ArchiverWindowTest, ArchiveEndsWithTheArchiveName) {
  const QString text = archive();
  ASSERT_TRUE(text.startsWith(QStringLiteral("Koniec - zapisano jako: "))) << text.toStdString();
  const QString name = text.mid(QStringLiteral("Koniec - zapisano jako: ").size());
  EXPECT_EQ(QFileInfo(name).absolutePath(), archives);
  EXPECT_TRUE(QFile::exists(name));
  EXPECT_TRUE(window->isEnabled());
}

TEST_F(ArchiverWindowTest, AFailedArchiveSaysSo) {
  path->setText(folder() + QStringLiteral("/brak"));
  const QString text = archive();
  EXPECT_TRUE(text.startsWith(kBladArchiwizacji)) << text.toStdString();
  EXPECT_EQ(msgs.shown.size(), 1u);
  EXPECT_TRUE(window->isEnabled());
}

}  // namespace
