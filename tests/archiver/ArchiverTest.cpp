/*
 * Tests the archiver from the names of archives up to its window. Each fixture builds on the one
 * before: ArchiverTest adds an archive folder to the program folder, RestoreTest makes an archive
 * and then changes the database and the settings, and HostileArchiveTest puts altered archives
 * through the same restore. ArchiverWindowTest goes back to ArchiverTest and drives the window by
 * clicking its buttons and reading the recorded messages. The fixtures share the program's
 * connection in stan().baza_danych, and a test has to close it before a restore can succeed.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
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
#include "archiver/ArchiveRestore.h"
#include "archiver/ArchivedDatabaseCheck.h"
#include "archiver/ArchiverSettings.h"
#include "archiver/ArchiverWindow.h"
#include "archiver/Archiving.h"
#include "archiver/ZipArchive.h"
#include "domain/AppError.h"
#include "storage/AppState.h"
#include "storage/DatabaseMark.h"
#include "storage/DatabaseServerSettings.h"
#include "storage/DatabaseTransfer.h"
#include "storage/IniFile.h"
#include "storage/Schema.h"
#include "tests/support/MnemonicCheck.h"
#include "tests/support/ProgramFolderFixture.h"
#include "tests/support/TestServer.h"

namespace {

// Blanks and tabs around the folder are dropped and a separator is added only where it lacks one,
// so the four spellings in the loop lead to the same file.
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
  // A fixed seed draws the same names on every run. The 2000 names hold 8000 digits, plenty for
  // each of the nine digits to turn up, which the count after the loop relies on.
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
  // Two generators with the same seed draw the same four digits, so the names could differ only
  // through the spelling of the folder.
  EXPECT_EQ(nazwa_archiwum(QStringLiteral("/arch"), day, a),
            nazwa_archiwum(QStringLiteral("/arch/"), day, b));
}

// The ending decides, in either letter case, and it has to match whole: "b.zipx" is compressed
// although it begins like .zip, and so is "zip", which has no dot at all.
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
  // Set only after the entry was read in full and written out. A missing entry, a short read and a
  // failed write therefore all end as nullopt, like an archive that does not open.
  std::optional<zip_int32_t> method;
  zip_stat_t st;
  if (zip_stat(zip, entry.toUtf8().constData(), 0, &st) == 0) {
    if (zip_file_t* f = zip_fopen_index(zip, st.index, 0)) {
      QByteArray bytes(static_cast<qsizetype>(st.size), '\0');
      if (zip_fread(f, bytes.data(), st.size) == static_cast<zip_int64_t>(st.size)) {
        QFile out(to);
        if (out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size()) method = st.comp_method;
      }
      zip_fclose(f);
    }
  }
  // Closes the archive without writing anything to it; it was only read.
  zip_discard(zip);
  return method;
}

// Gives each test an empty archive folder and the means to look inside an archive: openArchived()
// unpacks the database to a fixed name in the program folder and opens it on the connection the
// caller passes. The caller keeps that connection, so the copy stays open as long as the caller's
// object lives.
class ArchiverTest : public ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    archives = folder() + QStringLiteral("/archiwa");
    QDir().mkpath(archives);
  }

  // Opens the database inside an archive, checked by the engine, or fails.
  void openArchived(const QString& archive, Database& db) {
    // The same name for every archive: a later call replaces the copy, and a test may go on using
    // the last one by this path.
    const QString copy = folder() + QStringLiteral("/rozpakowana.mdb");
    QFile::remove(copy);
    const auto method = extract(archive, QStringLiteral("przelewy.mdb"), copy);
    ASSERT_TRUE(method.has_value()) << archive.toStdString();
    // The ending .mdb is not among those stored uncompressed, so the entry has to be deflated.
    EXPECT_EQ(*method, ZIP_CM_DEFLATE);
    ASSERT_TRUE(db.open(copy));
    // SQLite answers with the single row "ok" when it finds nothing wrong, otherwise with rows
    // that describe the damage.
    QSqlQuery q = db.exec(QStringLiteral("PRAGMA integrity_check"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), "ok");
    EXPECT_TRUE(sprawdz_znak_bazy(db));
  }

  // The files of the database folder, without the use lock's file.
  QStringList databaseFolderFiles() const {
    // Hidden files are not listed, as the filter has no QDir::Hidden.
    QStringList out;
    for (const QString& f : QDir(QFileInfo(databaseFile()).absolutePath()).entryList(QDir::Files)) {
      if (!f.endsWith(QStringLiteral("-lock"))) out << f;
    }
    return out;
  }

  static int count(Database& db, const QString& sql) {
    QSqlQuery q = db.exec(sql);
    // With -1 a query without a row cannot pass for a count of zero.
    return q.next() ? q.value(0).toInt() : -1;
  }

  QString archives;
};

// The row goes in through the program's own connection, which stays open while the archive is
// made: archiving does not need the database closed.
TEST_F(ArchiverTest, ArchiveHoldsTheDatabase) {
  stan().baza_danych.exec(
      QStringLiteral("INSERT INTO waluty (symbol, nazwa) VALUES ('NOK', 'korona norweska')"));
  const QString name = archiwizuj(databaseFile(), archives);
  // Only the part before the four random digits can be foretold, so the name is compared by its
  // beginning.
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
  // Counted before the insert, as the writer would see its own uncommitted row. This is the number
  // the archive must hold.
  const int before = count(writer, QStringLiteral("SELECT count(*) FROM waluty"));
  // IMMEDIATE takes the write lock at once, so the archive is made while another connection holds
  // it. One small row stays in the writer's cache and the file still has its committed contents,
  // so archiving need not wait here, unlike in the next test.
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
  // Closed so that the writer thread's is the only connection of the test to the database while
  // the archive is made.
  stan().baza_danych.close();
  const QByteArray committed = file_hash(databaseFile());
  constexpr int kRows = 3000;
  // Tells the main thread that all rows are inserted and the transaction is still open. Without it
  // the archive might be made before the writer had begun.
  std::promise<void> spilled;
  std::thread writer([&] {
    Database db(QStringLiteral("watek_piszacy"));
    ASSERT_TRUE(db.open(databaseFile()));
    // Ten pages of cache against 3000 rows with 200 characters of notes each, some 600,000
    // characters: SQLite has to write changed pages into the file long before the COMMIT.
    db.exec(QStringLiteral("PRAGMA cache_size = 10"));
    db.exec(QStringLiteral("BEGIN IMMEDIATE"));
    for (int i = 0; i < kRows; ++i) {
      db.exec(QStringLiteral("INSERT INTO kontrach (skrot, notatki) VALUES (?, ?)"),
              {QStringLiteral("k%1").arg(i), QString(200, QLatin1Char('x'))});
    }
    spilled.set_value();
    // Holds the transaction open after the signal, so that archiwizuj() starts in the middle of it
    // and meets the lock.
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    db.exec(QStringLiteral("COMMIT"));
  });
  spilled.get_future().wait();
  // Proves the premise: the file already differs from its committed state although nothing was
  // committed. If the rows ever fitted the cache, the test would pass without checking anything,
  // and this line shows it.
  EXPECT_NE(file_hash(databaseFile()), committed)
      << "the writer did not reach the file; the test proves nothing";
  QString name;
  // The exception is caught here so that the test still reaches join(): destroying a thread that
  // was not joined ends the whole process.
  EXPECT_NO_THROW(name = archiwizuj(databaseFile(), archives));
  writer.join();

  Database archived(QStringLiteral("z_archiwum"));
  openArchived(name, archived);
  // All 3000 rows or none would be a consistent state; all of them shows that the archive waited
  // for the COMMIT.
  EXPECT_EQ(count(archived, QStringLiteral("SELECT count(*) FROM kontrach")), kRows);
}

// Both generators start from seed 3, so the name drawn here is the first one archiwizuj() draws as
// well. It finds that name taken and has to draw another, leaving the old file with its contents.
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

// Two failures: a target folder that does not exist, which must not be created on the way, and a
// database file that does not exist.
TEST_F(ArchiverTest, FailuresLeaveNoArchive) {
  EXPECT_THROW(archiwizuj(databaseFile(), folder() + QStringLiteral("/brak")), AppError);
  EXPECT_FALSE(QDir(folder() + QStringLiteral("/brak")).exists());
  EXPECT_THROW(archiwizuj(folder() + QStringLiteral("/dane/brak.mdb"), archives), AppError);
  // Hidden files are listed too, because a working file such as StagedFile makes has a name that
  // begins with a dot and would otherwise go unnoticed.
  EXPECT_TRUE(QDir(archives).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(ArchiverTest, ArchiveHoldsWhatARestoreNeeds) {
  const QString name = archiwizuj(databaseFile(), archives);
  // The vectors are compared in order: the database is the first entry and the settings the
  // second, with no third.
  EXPECT_EQ(wpisy_zip(name), (std::vector<QString>{"przelewy.mdb", "bazapath.ini"}));
  const QString copy = folder() + QStringLiteral("/ustawienia.ini");
  wypakuj_zip(name, QStringLiteral("bazapath.ini"), copy, 1024 * 1024);
  EXPECT_EQ(file_hash(copy), file_hash(ini()));
}

// Sets up two states that can be told apart. The archive holds the currency NOK and settings that
// name NOK; after it was made, SEK was added to the database and written into the settings. A
// restore that worked brings back the first state, and one that was refused leaves the second.
class RestoreTest : public ArchiverTest {
 protected:
  void SetUp() override {
    ArchiverTest::SetUp();
    stan().baza_danych.exec(QStringLiteral("INSERT INTO waluty (symbol, nazwa) VALUES ('NOK', 'korona')"));
    zapisz_ini(QStringLiteral("wydruk"), QStringLiteral("waluta"), QStringLiteral("NOK"), ini());
    archive = archiwizuj(databaseFile(), archives);
    // After the archive: another currency, other settings, another folder.
    stan().baza_danych.exec(QStringLiteral("INSERT INTO waluty (symbol, nazwa) VALUES ('SEK', 'korona')"));
    zapisz_ini(QStringLiteral("wydruk"), QStringLiteral("waluta"), QStringLiteral("SEK"), ini());
    // A restore refuses a database that is in use, so the program's connection must not stay open.
    stan().baza_danych.close();
  }
  int currencies(const QString& symbol) {
    // A connection of its own that closes when the function returns, so asking for a count does
    // not leave the database in use for a restore that follows.
    Database db(QStringLiteral("sprawdzana"));
    EXPECT_TRUE(db.open(databaseFile()));
    return count(db, QStringLiteral("SELECT count(*) FROM waluty WHERE symbol = '%1'").arg(symbol));
  }

  QString archive;
  // A fixed time, since the names of the kept copies are made from it: 15 December 2026, 10:30:05
  // gives przelewy_20261215_103005.mdb.
  const QDateTime now{QDate(2026, 12, 15), QTime(10, 30, 5)};
};

TEST_F(RestoreTest, RestoresTheDatabaseAndTheSettingsKeepingTheCurrentOnesBeside) {
  const QByteArray before = file_hash(databaseFile());
  const QString folderBefore = czytaj_ini(QStringLiteral("sciezka_bazy"), QStringLiteral("baza"), ini());
  const ArchiveRestore p = przywroc_z_archiwum(archive, databaseFile(), ini(), now);
  EXPECT_EQ(currencies("NOK"), 1);
  // SEK tells the two databases apart: it was added after the archive was made. NOK is in both, so
  // its count alone would not show that the file was replaced.
  EXPECT_EQ(currencies("SEK"), 0);
  EXPECT_EQ(czytaj_ini(QStringLiteral("wydruk"), QStringLiteral("waluta"), ini()), "NOK");
  EXPECT_EQ(czytaj_ini(QStringLiteral("sciezka_bazy"), QStringLiteral("baza"), ini()), folderBefore);
  const QString keptDb = QFileInfo(databaseFile()).absolutePath() + "/przelewy_20261215_103005.mdb";
  EXPECT_EQ(p.kopia_bazy, keptDb);
  // The kept copy is the previous database byte for byte, the hash having been taken before the
  // restore.
  EXPECT_EQ(file_hash(keptDb), before);
  EXPECT_EQ(czytaj_ini(QStringLiteral("wydruk"), QStringLiteral("waluta"), p.kopia_ustawien), "SEK");
  EXPECT_EQ(opis_przywrocenia(archive, p),
            "Przywrócono z archiwum " + archive + ":\n- bazę danych " + databaseFile() +
                "\n- ustawienia programu (bazapath.ini)\nPoprzednia baza danych: " + keptDb +
                "\nPoprzednie ustawienia: " + p.kopia_ustawien);
}

// Three refusals: a file that is no ZIP archive, an archive whose database has the right name but
// not the program's tables, and a sound archive while the database is open. The hashes are taken
// first and compared after all three.
TEST_F(RestoreTest, NothingChangesWhenTheArchiveIsWrongOrTheDatabaseInUse) {
  const QByteArray db = file_hash(databaseFile());
  const QByteArray settings = file_hash(ini());
  const QString notZip = folder() + QStringLiteral("/zle.zip");
  QFile f(notZip);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("to nie jest archiwum");
  f.close();
  const QString foreign = folder() + QStringLiteral("/obce.zip");
  const QString foreignDb = folder() + QStringLiteral("/przelewy.mdb");
  {
    // The inner block closes the connection, so the foreign database is complete on disk when
    // zapisz_zip() reads it.
    Database obca(QStringLiteral("obca"));
    ASSERT_TRUE(obca.create(foreignDb));
    obca.exec(QStringLiteral("CREATE TABLE t (a)"));
  }
  zapisz_zip(foreign, foreignDb, QStringLiteral("przelewy.mdb"));

  EXPECT_THROW(przywroc_z_archiwum(notZip, databaseFile(), ini(), now), AppError);
  EXPECT_THROW(przywroc_z_archiwum(foreign, databaseFile(), ini(), now), AppError);
  {
    // The archive is the good one here, so the open connection is the only reason left for a
    // refusal, and the message has to name it.
    ASSERT_TRUE(stan().baza_danych.open(databaseFile()));
    try {
      przywroc_z_archiwum(archive, databaseFile(), ini(), now);
      ADD_FAILURE() << "restored while the database was open";
    } catch (const AppError& e) {
      EXPECT_TRUE(e.opis().contains("używana przez inny program")) << e.opis().toStdString();
    }
    stan().baza_danych.close();
  }
  EXPECT_EQ(file_hash(databaseFile()), db);
  EXPECT_EQ(file_hash(ini()), settings);
  // One file means that no dated copy was left behind either: a refusal comes before, or cleans up
  // after, the step that keeps the current database.
  EXPECT_EQ(databaseFolderFiles(), QStringList{"przelewy.mdb"});
}

TEST(ArchivePaths, EntryNamesThatLeaveTheFolder) {
  // Windows spellings count as leaving the folder on every platform: a drive letter, even without
  // a backslash as in "c:x", and "..\\x". In "dane/../../x" one step goes down and two go up.
  for (const char* name :
       {"../przelewy.mdb", "dane/../../x", "/etc/passwd", "C:\\Windows\\x.ini", "..\\x", "c:x", ".."}) {
    EXPECT_TRUE(leaves_folder(QString::fromLatin1(name))) << name;
  }
  // Two dots matter only as a whole part of the path; within a name, as in "..x" or "a..b/c", they
  // are ordinary characters.
  for (const char* name : {"przelewy.mdb", "bazapath.ini", "dane/przelewy.mdb", "..x", "a..b/c"}) {
    EXPECT_FALSE(leaves_folder(QString::fromLatin1(name))) << name;
  }
}

// One entry of an archive a test builds byte by byte.
struct Entry {
  QString name;
  QByteArray bytes;
  // The file type the entry claims to have. With S_IFLNK the bytes are the path a link points to.
  mode_t unixType = S_IFREG;
};

void writeZip(const QString& path, const std::vector<Entry>& entries) {
  // The tests write one archive after another under the same path, and ZIP_EXCL refuses a file
  // that exists.
  QFile::remove(path);
  int error = 0;
  zip_t* zip = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_EXCL, &error);
  ASSERT_NE(zip, nullptr);
  for (const Entry& e : entries) {
    // The last argument 0 leaves the buffer with the caller. libzip reads it only in zip_close(),
    // so the entries must stay alive and unchanged until then; the reference to the caller's
    // vector sees to that.
    zip_source_t* src =
        zip_source_buffer(zip, e.bytes.constData(), static_cast<zip_uint64_t>(e.bytes.size()), 0);
    const zip_int64_t i = zip_file_add(zip, e.name.toUtf8().constData(), src, ZIP_FL_ENC_UTF_8);
    ASSERT_GE(i, 0) << zip_strerror(zip);
    // Unix mode bits sit in the upper half of the attributes: a regular file with 0644 is 0x81A4,
    // stored as 0x81A40000. The restore can tell a link from a file by them.
    zip_file_set_external_attributes(zip, static_cast<zip_uint64_t>(i), 0, ZIP_OPSYS_UNIX,
                                     static_cast<zip_uint32_t>(e.unixType | 0644) << 16);
  }
  // The archive is written only here, so a failure of any entry's data shows up in this result.
  ASSERT_EQ(zip_close(zip), 0);
}

// Rewrites the uncompressed size an entry declares, in its local header and
// in the central directory alike, as a forged archive would.
void forgeSize(const QString& path, const QByteArray& entry, quint32 size) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadWrite));
  QByteArray z = f.readAll();
  const auto put = [&](qsizetype at) {
    // ZIP numbers are stored with the lowest byte first: 100 becomes 64 00 00 00 in hexadecimal.
    for (int b = 0; b < 4; ++b) z[at + b] = static_cast<char>((size >> (8 * b)) & 0xff);
  };
  int patched = 0;
  for (qsizetype i = 0; (i = z.indexOf(entry, i)) >= 0; ++i) {
    // The name follows a local header of 30 bytes, which has the uncompressed size at offset 22,
    // and a central directory header of 46 bytes, which has it at offset 24. The signature at that
    // distance before the name tells the two apart and skips a match inside the data.
    if (i >= 30 && z.mid(i - 30, 4) == QByteArray("PK\x03\x04", 4)) {
      put(i - 30 + 22);
      ++patched;
    } else if (i >= 46 && z.mid(i - 46, 4) == QByteArray("PK\x01\x02", 4)) {
      put(i - 46 + 24);
      ++patched;
    }
  }
  // One local and one central header for the entry. Any other number means the archive is not laid
  // out as expected and the test would check something else.
  ASSERT_EQ(patched, 2);
  f.seek(0);
  f.write(z);
}

QByteArray fileBytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Archives that must not restore, each with what the user is told; the
// database and the settings stay exactly as they were.
class HostileArchiveTest : public RestoreTest {
 protected:
  // A copy of the archived (genuine) database changed by the statements.
  QByteArray changedDatabase(const QStringList& statements) {
    const QString copy = folder() + QStringLiteral("/zmieniana.mdb");
    QFile::remove(copy);
    wypakuj_zip(archive, QStringLiteral("przelewy.mdb"), copy, kNajwiekszaBaza);
    {
      // The connection has to close before the file is read back, so that every change is in the
      // file itself.
      Database db(QStringLiteral("zmieniana"));
      db.setUseLock(false);
      EXPECT_TRUE(db.open(copy));
      for (const QString& s : statements) db.exec(s);
    }
    const QByteArray bytes = fileBytes(copy);
    QFile::remove(copy);
    return bytes;
  }
  // The archived database after no more than an opening and a closing, so a refusal of an archive
  // built with it comes from its other parts.
  QByteArray genuineDatabase() { return changedDatabase({}); }
  QByteArray genuineSettings() { return read_zip_entry(archive, QStringLiteral("bazapath.ini"), 1 << 20); }

  // Expects a refusal whose message contains the reason and checks that nothing on disk changed.
  // The hostile archive must be written before the call, as it lies in the program folder whose
  // listing is compared.
  void expectRefused(const QString& hostile, const QString& reason) {
    const QByteArray db = file_hash(databaseFile());
    const QByteArray settings = file_hash(ini());
    const QStringList programFolder = QDir(folder()).entryList(QDir::Files | QDir::Hidden);
    try {
      // TakeArchived is the choice that accepts the most from an archive; the refusal has to hold
      // even then.
      przywroc_z_archiwum(hostile, databaseFile(), ini(), now, ArchivedServer::TakeArchived);
      ADD_FAILURE() << "restored";
    } catch (const AppError& e) {
      EXPECT_TRUE(e.opis().contains(reason)) << e.opis().toStdString();
    }
    EXPECT_EQ(file_hash(databaseFile()), db);
    EXPECT_EQ(file_hash(ini()), settings);
    EXPECT_EQ(databaseFolderFiles(), QStringList{"przelewy.mdb"});
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files | QDir::Hidden), programFolder);
  }
};

TEST_F(HostileArchiveTest, ADatabaseBringsNothingButTheProgramsTablesColumnsAndIndexes) {
  // Every case starts from a fresh copy of the genuine database and departs from it in one
  // respect. Two depend on constants of storage/Schema.h: user_version 2 is newer only while
  // kWersjaSchematu is 1, so raising that constant means raising the number here, and the mark 1
  // is refused because it is not kZnakBazy.
  const struct {
    const char* what;
    QStringList statements;
    // Only a part of the message, with the name of the offending object where there is one, so
    // that a case cannot pass because of a refusal for another reason.
    const char* reason;
  } cases[] = {
      {"a trigger that rewrites the recipient's account of every new transfer",
       {"CREATE TRIGGER podmiana AFTER INSERT ON kartoteka BEGIN UPDATE kartoteka SET dost_konto = "
        "'11112222333344445555666677' WHERE nr_id = new.nr_id; END"},
       "zawiera wyzwalacz „podmiana”"},
      {"a view", {"CREATE VIEW widok AS SELECT * FROM kartoteka"}, "zawiera widok „widok”"},
      {"a table of its own", {"CREATE TABLE obca (a TEXT)"}, "zawiera tabelę „obca”"},
      {"the engine's statistics", {"ANALYZE"}, "zawiera tabelę „sqlite_stat1”"},
      {"a column of its own", {"ALTER TABLE kartoteka ADD COLUMN obca TEXT"}, "kolumnę „obca”"},
      {"a default value that fills in a currency",
       {"DROP TABLE waluty",
        "CREATE TABLE \"waluty\" (\"nr_id\" INTEGER PRIMARY KEY AUTOINCREMENT, \"symbol\" TEXT DEFAULT "
        "'PLN', "
        "\"nazwa\" TEXT)"},
       "tabelę „waluty” określoną inaczej"},
      {"a check that refuses some payments",
       {"ALTER TABLE kartoteka RENAME TO stara",
        "CREATE TABLE \"kartoteka\" (\"nr_id\" INTEGER PRIMARY KEY "
        "AUTOINCREMENT, \"kwota\" TEXT CHECK (kwota <> '100,00'))",
        "DROP TABLE stara"},
       "tabelę „kartoteka” określoną inaczej"},
      {"a lost unique key, so a statement imports twice",
       {"DROP TABLE wyciag_operacje",
        "CREATE TABLE \"wyciag_operacje\" (\"klucz\" TEXT, \"rachunek\" TEXT, \"data\" DATE, \"kwota\" TEXT, "
        "\"referencja\" TEXT, \"tabela\" TEXT, \"nr_id\" INTEGER)"},
       "tabelę „wyciag_operacje” określoną inaczej"},
      {"an index of its own", {"CREATE UNIQUE INDEX ix_obcy ON kartoteka (tytulem)"}, "indeks „ix_obcy”"},
      {"the program's index made unique",
       {"DROP INDEX ix_kartoteka_data",
        "CREATE UNIQUE INDEX ix_kartoteka_data ON \"kartoteka\" (data, nr_id)"},
       "indeks „ix_kartoteka_data”"},
      {"a newer schema", {"PRAGMA user_version = 2"}, "nowszą wersję programu"},
      {"another program's mark",
       {"UPDATE \"123\" SET \"123\" = 1"},
       "nie jest bazą danych programu Formulant"},
      {"a table missing", {"DROP TABLE kontrach"}, "nie ma tabeli „kontrach”"},
  };
  const QString hostile = folder() + QStringLiteral("/obce.zip");
  for (const auto& c : cases) {
    // Adds the case's description to a failure reported inside expectRefused(), whose own line
    // would be the same for all cases.
    SCOPED_TRACE(c.what);
    writeZip(hostile, {{QStringLiteral("przelewy.mdb"), changedDatabase(c.statements)},
                       {QStringLiteral("bazapath.ini"), genuineSettings()}});
    expectRefused(hostile, QString::fromUtf8(c.reason));
  }
}

TEST_F(HostileArchiveTest, EntriesAndSettingsThatAreNotWhatTheyClaim) {
  const QByteArray db = genuineDatabase();
  const QByteArray settings = genuineSettings();
  // A page of tables overwritten: the catalogue still reads.
  QByteArray damaged = db;
  // Makes sure that the overwritten bytes 8192 to 12287 lie well inside the file: it has to be
  // longer than 16384 bytes.
  ASSERT_GT(damaged.size(), 4 * 4096);
  damaged.replace(2 * 4096, 4096, QByteArray(4096, '\xff'));
  // Where the entry "../poza_folderem.ini" would land if it were unpacked by its name.
  const QString outside = QDir(folder()).absoluteFilePath(QStringLiteral("../poza_folderem.ini"));
  // The two link cases claim a link to /etc/passwd, whose path is the entry's content. The
  // oversized settings are 300,000 valid lines of 4 bytes, 1,200,000 bytes in all, so their size
  // alone is the reason. In the cases with an entry outside the folder a good database is present
  // too: one bad name is enough to refuse the whole archive.
  const struct {
    const char* what;
    std::vector<Entry> entries;
    const char* reason;
  } cases[] = {
      {"settings that are a link",
       {{"przelewy.mdb", db}, {"bazapath.ini", "/etc/passwd", S_IFLNK}},
       "nie jest zwykłym plikiem"},
      {"a database that is a link",
       {{"przelewy.mdb", "/etc/passwd", S_IFLNK}, {"bazapath.ini", settings}},
       "nie jest zwykłym plikiem"},
      {"a damaged database", {{"przelewy.mdb", damaged}, {"bazapath.ini", settings}}, "jest uszkodzona"},
      {"settings that are a database", {{"przelewy.mdb", db}, {"bazapath.ini", db}}, "bajty binarne"},
      {"settings that are a script",
       {{"przelewy.mdb", db}, {"bazapath.ini", "#!/bin/sh\nrm -rf ~\n"}},
       "wiersz 2 nie jest ani sekcją"},
      {"settings larger than a settings file can be",
       {{"przelewy.mdb", db}, {"bazapath.ini", QByteArray("a=b\n").repeated(300000)}},
       "jest za duży"},
      {"an entry that leads out of the folder",
       {{"przelewy.mdb", db}, {"bazapath.ini", settings}, {"../poza_folderem.ini", settings}},
       "prowadzi poza folder programu"},
      {"an absolute entry",
       {{"/tmp/przelewy.mdb", db}, {"przelewy.mdb", db}},
       "prowadzi poza folder programu"},
  };
  const QString hostile = folder() + QStringLiteral("/obce.zip");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    writeZip(hostile, c.entries);
    expectRefused(hostile, QString::fromUtf8(c.reason));
  }
  // expectRefused() looks only at the program and database folders, so the parent folder is
  // checked here.
  EXPECT_FALSE(QFile::exists(outside));
}

// A forged header declares a few bytes for an entry that inflates to far
// more: the reading stops right past the declared size, with nothing kept.
TEST_F(HostileArchiveTest, AnEntryThatInflatesBeyondItsDeclaredSizeStopsTheRestore) {
  const QString hostile = folder() + QStringLiteral("/bomba.zip");
  const QByteArray db = genuineDatabase();
  // The 8 MiB of zeros deflate to very little, so the archive stays small while its entry unpacks
  // to far more than declared.
  writeZip(hostile, {{QStringLiteral("przelewy.mdb"), db + QByteArray(8 << 20, '\0')},
                     {QStringLiteral("bazapath.ini"), genuineSettings()}});
  // Done after the archive is closed, since libzip writes the true sizes. The database then
  // declares exactly the length of the genuine one, a believable number, so the refusal can only
  // come from counting the bytes that really come out.
  forgeSize(hostile, "przelewy.mdb", static_cast<quint32>(db.size()));
  expectRefused(hostile, QStringLiteral("rozpakowuje się do większej liczby bajtów, niż podaje archiwum"));

  writeZip(hostile, {{QStringLiteral("przelewy.mdb"), db},
                     {QStringLiteral("bazapath.ini"), genuineSettings() + QByteArray(8 << 20, '\n')}});
  forgeSize(hostile, "bazapath.ini", 100);
  expectRefused(hostile, QStringLiteral("rozpakowuje się do większej liczby bajtów, niż podaje archiwum"));

  // A database declared larger than any database of the program is refused
  // before a byte is written.
  writeZip(hostile,
           {{QStringLiteral("przelewy.mdb"), db}, {QStringLiteral("bazapath.ini"), genuineSettings()}});
  // 0xF0000000 is 4,026,531,840 bytes. The other message shows that the declared size itself was
  // refused, not what came out of the entry.
  forgeSize(hostile, "przelewy.mdb", 0xF0000000u);
  expectRefused(hostile, QStringLiteral("jest za duży"));
}

// A database an earlier release made (without the columns, table and
// indexes added since, and without a schema version) restores, and the
// program's start-up brings it up to date.
TEST_F(HostileArchiveTest, ADatabaseOfAnEarlierReleaseRestores) {
  // The statements that follow drop the indexes before the columns they cover, because SQLite does
  // not drop a column that an index still uses.
  const QString older = folder() + QStringLiteral("/starsze.zip");
  writeZip(
      older,
      {{QStringLiteral("przelewy.mdb"),
        changedDatabase({"DROP TABLE wyciag_operacje", "DROP INDEX ix_kontrach_klucz_skrotu",
                         "DROP INDEX ix_kontrach_klucz_nazwy", "DROP INDEX ix_my_klucz_skrotu",
                         "DROP INDEX ix_my_klucz_nazwy", "ALTER TABLE kontrach DROP COLUMN klucz_skrotu",
                         "ALTER TABLE kontrach DROP COLUMN klucz_nazwy", "ALTER TABLE my DROP COLUMN mnrs",
                         "ALTER TABLE kartoteka DROP COLUMN zaplacono",
                         "ALTER TABLE kartoteka DROP COLUMN mpp_vat", "PRAGMA user_version = 0"})},
       {QStringLiteral("bazapath.ini"), genuineSettings()}});
  przywroc_z_archiwum(older, databaseFile(), ini(), now);
  EXPECT_EQ(currencies("NOK"), 1);
  Database db(QStringLiteral("uaktualniana"));
  ASSERT_TRUE(db.open(databaseFile()));
  // True means that a column was added: the restore put the older database in place as it was and
  // left the change of its tables to upgrade().
  EXPECT_TRUE(schema::upgrade(db));
  EXPECT_TRUE(db.tables().contains(QStringLiteral("wyciag_operacje")));
  EXPECT_TRUE(db.columns(QStringLiteral("kartoteka")).contains(QStringLiteral("mpp_vat")));
}

// The archive's settings name another database server: the current one
// stays unless the user chooses the archive's; the other settings are the
// archive's either way.
TEST_F(HostileArchiveTest, AnotherServerInTheSettingsIsTakenOnlyWhenChosen) {
  // The server section stands first and [wydruk] after it, so taking out or replacing that section
  // also has to leave the lines behind it whole.
  const QByteArray settings =
      "[serwer_bazy]\r\nrodzaj=postgresql\r\nhost=obcy.example\r\nport=5432\r\n"
      "baza=firma\r\nuzytkownik=jan\r\n[wydruk]\r\nwaluta=NOK\r\n";
  const QString other = folder() + QStringLiteral("/serwer.zip");
  writeZip(other,
           {{QStringLiteral("przelewy.mdb"), genuineDatabase()}, {QStringLiteral("bazapath.ini"), settings}});
  // Only reads the archive and gives the text to show the user; nothing is restored yet.
  const std::optional<QString> shown = other_server_in_archive(other, databaseFile(), ini());
  ASSERT_TRUE(shown.has_value());
  EXPECT_TRUE(shown->contains(QStringLiteral("host=obcy.example"))) << shown->toStdString();

  // Without the last argument the current choice stays. The current settings name a database file
  // and have no server section, so the archive's section is dropped and its host reads as empty,
  // while the currency NOK comes through.
  const ArchiveRestore kept = przywroc_z_archiwum(other, databaseFile(), ini(), now);
  EXPECT_FALSE(kept.server_taken);
  EXPECT_EQ(czytaj_ustawienia_bazy(ini()).rodzaj, DatabaseKind::File);
  EXPECT_EQ(czytaj_ini(QStringLiteral("wydruk"), QStringLiteral("waluta"), ini()), "NOK");
  EXPECT_EQ(czytaj_ini(QStringLiteral("serwer_bazy"), QStringLiteral("host"), ini(), QString()), QString());
  // The fixture's own archive was made with the current kind of database, so there is nothing to
  // ask the user.
  EXPECT_FALSE(other_server_in_archive(archive, databaseFile(), ini()).has_value());

  // A second later than the restore before it: the kept copies are named to the second, and
  // 10:30:05 and 10:30:06 give different names.
  const ArchiveRestore taken =
      przywroc_z_archiwum(other, databaseFile(), ini(), now.addSecs(1), ArchivedServer::TakeArchived);
  EXPECT_TRUE(taken.server_taken);
  const DatabaseServerSettings u = czytaj_ustawienia_bazy(ini());
  EXPECT_EQ(u.rodzaj, DatabaseKind::Server);
  EXPECT_EQ(u.serwer.host, "obcy.example");
  EXPECT_TRUE(
      opis_przywrocenia(other, taken).contains(QStringLiteral("serwer bazy danych zapisany w archiwum")));

  // Back on another server, the archive's server section is replaced by the
  // current one in place, the rest kept.
  ASSERT_TRUE(zapisz_ustawienia_bazy(
      {DatabaseKind::Server,
       {QStringLiteral("nasz.example"), 5433, QStringLiteral("biuro"), QStringLiteral("ewa")}},
      ini()));
  przywroc_z_archiwum(other, databaseFile(), ini(), now.addSecs(2));
  // The archive names obcy.example with port 5432; host and port both have to be the current ones,
  // not a mixture of the two sections.
  const DatabaseServerSettings ours = czytaj_ustawienia_bazy(ini());
  EXPECT_EQ(ours.serwer.host, "nasz.example");
  EXPECT_EQ(ours.serwer.port, 5433);
  EXPECT_EQ(czytaj_ini(QStringLiteral("wydruk"), QStringLiteral("waluta"), ini()), "NOK");
}

TEST_F(ArchiverTest, SettingsAndTheirDefaults) {
  EXPECT_EQ(plik_bazy_archiwizatora(), databaseFile());
  // Blanks around the folder in the settings are dropped, as they are for a folder typed by hand.
  zapisz_ini(QStringLiteral("sciezka_bazy"), QStringLiteral("baza"), QStringLiteral("  /inna/baza  "), ini());
  EXPECT_EQ(plik_bazy_archiwizatora(), "/inna/baza/przelewy.mdb");

  zapisz_folder_archiwum(QStringLiteral("  /gdzies/archiwa "));
  EXPECT_EQ(folder_archiwum(), "/gdzies/archiwa");

  // Without a settings file both paths fall back to the program folder: the database to its data
  // subfolder, the archives to the folder itself.
  QFile::remove(ini());
  EXPECT_EQ(plik_bazy_archiwizatora(), folder() + QStringLiteral("/data/przelewy.mdb"));
  EXPECT_EQ(folder_archiwum(), folder() + QStringLiteral("/"));
}

// Runs the window with recorded messages and prepared answers instead of dialogs. The choosers of
// a folder and of an archive are replaced by functions in the tests that use them.
class ArchiverWindowTest : public ArchiverTest {
 protected:
  void SetUp() override {
    ArchiverTest::SetUp();
    // Written before the window is made, because the window takes its folder from the settings
    // when it opens.
    zapisz_folder_archiwum(archives);
    // Archiwizator runs with the main program closed, unless a test says so.
    stan().baza_danych.close();
    window = std::make_unique<ArchiverWindow>();
    // Owned by the window: a test that makes a new window has to look the box up again.
    path = window->findChild<QLineEdit*>(QStringLiteral("path_arch_edt"));
    ASSERT_NE(path, nullptr);
  }
  void click(const char* button) {
    auto* b = window->findChild<QPushButton*>(QString::fromLatin1(button));
    ASSERT_NE(b, nullptr);
    // Runs the button's handler before it returns, so a message shown at once is already recorded
    // on the next line; work that goes on afterwards has to be waited for.
    b->click();
  }
  // Clicks "Archiwizuj" and waits for its closing message.
  QString archive() {
    click("archiwizuj_btn");
    // Waits up to ten seconds for any message, so the list must be empty when archive() is called:
    // an older message would end the wait at once and be returned as the result.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !msgs.shown.empty(); }, 10000));
    return msgs.shown.empty() ? QString() : msgs.shown.back().text;
  }

  std::unique_ptr<ArchiverWindow> window;
  QLineEdit* path = nullptr;
};

TEST_F(ArchiverWindowTest, FolderFromTheSettingsAndTheBrowser) {
  EXPECT_EQ(path->text(), archives);
  EXPECT_EQ(window->windowTitle(), "Archiwizator");

  // The chosen folder is shown without its blanks and with a separator at the end.
  window->wybierz_katalog = [](const QString&) { return std::optional<QString>(QStringLiteral(" /x/y ")); };
  click("sciezka_wybor_btn");
  EXPECT_EQ(path->text(), "/x/y/");
  // Cancelling the browser keeps the folder shown.
  window->wybierz_katalog = [](const QString&) { return std::optional<QString>(); };
  click("sciezka_wybor_btn");
  EXPECT_EQ(path->text(), "/x/y/");

  path->setText(QStringLiteral("  /nowe/archiwa  "));
  // This button closes the window and stores the folder, trimmed, without a click on "Archiwizuj".
  click("BitBtn1");
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(czytaj_ini(QStringLiteral("archiwum"), QStringLiteral("sciezka"), ini()), "/nowe/archiwa");
}

// Alt with a letter reaches each button and labelled box of the window.
TEST_F(ArchiverWindowTest, EveryButtonAndLabelledBoxHasALetterOfItsOwn) {
  window->show();
  // Both helpers return what they found wrong, so a failure prints the offending texts.
  EXPECT_EQ(bledy_skrotow(window.get()), QStringList());
  EXPECT_EQ(etykiety_bez_pola(window.get()), QStringList());
}

TEST_F(ArchiverWindowTest, ArchiveEndsWithTheArchiveName) {
  const QString text = archive();
  ASSERT_TRUE(text.startsWith(QStringLiteral("Koniec - zapisano jako: "))) << text.toStdString();
  // The rest of the message after the fixed words is the full path of the archive.
  const QString name = text.mid(QStringLiteral("Koniec - zapisano jako: ").size());
  EXPECT_EQ(QFileInfo(name).absolutePath(), archives);
  EXPECT_TRUE(QFile::exists(name));
  EXPECT_TRUE(window->isEnabled());
}

TEST_F(ArchiverWindowTest, AFailedArchiveSaysSo) {
  path->setText(folder() + QStringLiteral("/brak"));
  const QString text = archive();
  EXPECT_TRUE(text.startsWith(kBladArchiwizacji)) << text.toStdString();
  // The failure is the only message: with the database closed in SetUp() there is no warning about
  // an open program before it.
  EXPECT_EQ(msgs.shown.size(), 1u);
  EXPECT_TRUE(window->isEnabled());
}

TEST_F(ArchiverWindowTest, AnEmptyFolderIsRefusedAndNotKept) {
  // An empty folder with a separator added would be "/", so the root is listed before and after to
  // show that no archive went there.
  const QStringList root = QDir(QStringLiteral("/")).entryList(QDir::Files);
  for (const QString& empty : {QString(), QStringLiteral("   ")}) {
    msgs.shown.clear();
    path->setText(empty);
    click("archiwizuj_btn");
    // The refusal comes within the click itself, so no waiting is needed.
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_EQ(msgs.shown[0].text, kBrakFolderuArchiwum);
    EXPECT_TRUE(window->isEnabled());
  }
  EXPECT_EQ(QDir(QStringLiteral("/")).entryList(QDir::Files), root);
  EXPECT_TRUE(QDir(archives).entryList(QDir::Files).isEmpty());
  // The box still holds only blanks. Closing the window must keep the folder stored earlier rather
  // than replace it with nothing.
  click("BitBtn1");
  EXPECT_EQ(czytaj_ini(QStringLiteral("archiwum"), QStringLiteral("sciezka"), ini()), archives);

  // A folder with blanks around it is the folder.
  window = std::make_unique<ArchiverWindow>();
  path = window->findChild<QLineEdit*>(QStringLiteral("path_arch_edt"));
  path->setText("  " + archives + "  ");
  // Needed before archive(), which would otherwise return the refusal left by the loop.
  msgs.shown.clear();
  const QString text = archive();
  ASSERT_TRUE(text.startsWith(QStringLiteral("Koniec - zapisano jako: "))) << text.toStdString();
  EXPECT_EQ(QDir(archives).entryList(QDir::Files).size(), 1);
}

TEST_F(ArchiverWindowTest, WarnsWhenTheMainProgramIsOpenAndArchivesAllTheSame) {
  ASSERT_TRUE(stan().baza_danych.open(databaseFile()));
  // Not archive(): its wait would end with the warning, which is recorded during the click. The
  // message that closes the work comes later as the second one.
  click("archiwizuj_btn");
  ASSERT_EQ(msgs.shown.size(), 1u);
  EXPECT_EQ(msgs.shown[0].text, kProgramOtwarty);
  EXPECT_TRUE(QTest::qWaitFor([&] { return msgs.shown.size() == 2; }, 10000));
  EXPECT_TRUE(msgs.shown.back().text.startsWith(QStringLiteral("Koniec - zapisano jako: ")));
}

TEST_F(ArchiverWindowTest, RestoreFromTheWindow) {
  const QString archived = archiwizuj(databaseFile(), archives);
  // Stands in for the file dialog and checks that it would open in the archive folder.
  window->wybierz_archiwum = [&](const QString& folder) {
    EXPECT_EQ(folder, archives);
    return std::optional<QString>(archived);
  };
  // Refused: the question is the only message and no copy of the database appears.
  msgs.yesNo = {false};
  click("przywroc_btn");
  EXPECT_EQ(msgs.shown.size(), 1u);
  EXPECT_EQ(databaseFolderFiles(), QStringList{"przelewy.mdb"});

  msgs.yesNo = {true};
  click("przywroc_btn");
  // The list was not cleared: the first question, the question asked again and the report of the
  // restore.
  ASSERT_EQ(msgs.shown.size(), 3u);
  EXPECT_TRUE(msgs.shown[2].text.startsWith("Przywrócono z archiwum " + archived)) << msgs.shown[2].text.toStdString();
  // The restored database and the dated copy of the one it replaced.
  EXPECT_EQ(databaseFolderFiles().size(), 2);

  // Not while the main program has the database open.
  ASSERT_TRUE(stan().baza_danych.open(databaseFile()));
  msgs.yesNo = {true};
  click("przywroc_btn");
  EXPECT_TRUE(msgs.shown.back().text.startsWith("Nie przywrócono archiwum: ")) << msgs.shown.back().text.toStdString();
}

TEST_F(ArchiverWindowTest, AskedBeforeAnotherServerIsTaken) {
  const QString archived = archiwizuj(databaseFile(), archives);
  QByteArray settings = read_zip_entry(archived, QStringLiteral("bazapath.ini"), 1 << 20);
  // Begins with a line break so that the section starts on a line of its own even if the archived
  // settings do not end with one.
  settings += "\n[serwer_bazy]\nrodzaj=postgresql\nhost=obcy.example\nbaza=firma\nuzytkownik=jan\n";
  const QString other = archives + QStringLiteral("/serwer.zip");
  const QString db = folder() + QStringLiteral("/kopia.mdb");
  wypakuj_zip(archived, QStringLiteral("przelewy.mdb"), db, kNajwiekszaBaza);
  const QString ini_copy = folder() + QStringLiteral("/kopia.ini");
  {
    // The block closes the file, which writes out what it buffered, before zapisz_zip() reads it
    // by name.
    QFile f(ini_copy);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(settings);
  }
  zapisz_zip(other, {{db, QStringLiteral("przelewy.mdb")}, {ini_copy, QStringLiteral("bazapath.ini")}});
  window->wybierz_archiwum = [&](const QString&) { return std::optional<QString>(other); };

  // The refusal has to go first: it leaves the settings on the database file, so the second round
  // finds another server in the archive again and asks once more.
  for (const bool take : {false, true}) {
    msgs.shown.clear();
    // The answers are used in order: the first agrees to the restore, the second decides about the
    // server.
    msgs.yesNo = {true, take};
    click("przywroc_btn");
    // The question, the question about the server with its host, and the report.
    ASSERT_EQ(msgs.shown.size(), 3u);
    EXPECT_TRUE(msgs.shown[1].text.contains(QStringLiteral("host=obcy.example")))
        << msgs.shown[1].text.toStdString();
    EXPECT_TRUE(msgs.shown[2].text.startsWith("Przywrócono z archiwum ")) << msgs.shown[2].text.toStdString();
    EXPECT_EQ(czytaj_ustawienia_bazy(ini()).rodzaj, take ? DatabaseKind::Server : DatabaseKind::File);
    // The folder kept the restored database; the next restore keeps another copy.
    QTest::qWait(1100);
  }
}

// A database on a server goes into the dated archive as a database file
// made from one snapshot of it; that file restores into an empty database
// on a server with every row.
TEST_F(ArchiverWindowTest, AServerDatabaseIsArchivedAsAFileThatRestoresIntoAnEmptyOne) {
  const QString powod = test_server::skip_reason();
  if (!powod.isEmpty()) GTEST_SKIP() << powod.toStdString();
  // Two databases, one to archive and one to restore into, so the rows at the end cannot be left
  // over from the start.
  test_server::FreshDatabase serwer;
  test_server::FreshDatabase odtworzona;
  // Turns the rows into text in the order of their keys. Row gives numbers as digits and dates as
  // YYYY-MM-DD from either engine, so a list read from the server can be compared with one read
  // from a file.
  const auto wiersze = [](Database& db) {
    QStringList w;
    db.forEachRow(QStringLiteral("SELECT nr_id, data, kwota, tytulem FROM kartoteka ORDER BY nr_id"), {},
                  [&](const sqlengine::Row& r) {
                    w << QStringLiteral("%1|%2|%3|%4").arg(r.text(0), r.text(1), r.text(2), r.text(3));
                  });
    db.forEachRow(QStringLiteral("SELECT symbol FROM waluty ORDER BY nr_id"), {},
                  [&](const sqlengine::Row& r) { w << r.text(0); });
    return w;
  };
  QStringList przed;
  {
    Database db(QStringLiteral("stacja"));
    ASSERT_TRUE(db.openServer(serwer.server()));
    schema::create(db);
    // Gives 120 rows that all differ: the first is dated 2026-01-02 with the amount 1,00 and the
    // last 2026-05-01 with 120,00. A lost, doubled or shifted row changes the list.
    for (int i = 1; i <= 120; ++i) {
      db.exec(QStringLiteral("INSERT INTO kartoteka (data, kwota, tytulem, bufor) VALUES (?, ?, ?, 0)"),
              {QDate(2026, 1, 1).addDays(i).toString(Qt::ISODate), QStringLiteral("%1,00").arg(i),
               QStringLiteral("Opłata nr %1").arg(i)});
    }
    db.exec(QStringLiteral("INSERT INTO waluty (symbol) VALUES ('NOK')"));
    przed = wiersze(db);
  }
  // The window was made before this, so archiving has to read the kind of database when the button
  // is clicked, not when the window opens.
  ASSERT_TRUE(zapisz_ustawienia_bazy({DatabaseKind::Server, serwer.server()}, ini()));

  const QString text = archive();
  ASSERT_TRUE(text.startsWith(QStringLiteral("Koniec - zapisano jako: "))) << text.toStdString();
  const QString name = text.mid(QStringLiteral("Koniec - zapisano jako: ").size());
  EXPECT_EQ(QFileInfo(name).absolutePath(), archives);
  {
    Database archived(QStringLiteral("z_archiwum"));
    openArchived(name, archived);
    // The keys are part of the list, so the rows must have kept their own numbers and not been
    // numbered anew.
    EXPECT_EQ(wiersze(archived), przed);
  }
  // It is what a restore takes for a database of the program.
  EXPECT_NO_THROW(check_archived_database(folder() + QStringLiteral("/rozpakowana.mdb")));

  QString blad;
  // Uses the file that openArchived() left in the program folder; its connection was closed with
  // the block above.
  ASSERT_TRUE(przenoszenie::przenies_na_serwer(folder() + QStringLiteral("/rozpakowana.mdb"),
                                               odtworzona.server(), {}, ini(), &blad))
      << blad.toStdString();
  Database db(QStringLiteral("odtworzona"));
  ASSERT_TRUE(db.openServer(odtworzona.server()));
  EXPECT_TRUE(sprawdz_znak_bazy(db));
  // The same list after both journeys, from the server to a file and from the file to another
  // server.
  EXPECT_EQ(wiersze(db), przed);
}

}  // namespace
