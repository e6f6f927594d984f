#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "storage/Database.h"
#include "storage/FileWrite.h"
#include "storage/StagedFile.h"
#include "tests/support/FileSizeLimit.h"

namespace {

QByteArray zawartosc(const QString& plik) {
  QFile f(plik);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A write that fails, for each way a disk fails a writer, says why in
// Polish and leaves the folder as it was: an earlier file under the name
// whole, no working file.
TEST(FileWriteTest, AFailedWriteIsToldInPolishAndLeavesTheFolderAsItWas) {
  QTemporaryDir katalog;
  const QString plik = katalog.filePath("lista.csv");
  ASSERT_TRUE(zapisz_plik(plik, "stara", nullptr));
  const QByteArray duzo(1 << 20, 'x');

  const auto limit = pod_limitem_pliku(64 * 1024, [&] {
    QString blad;
    return zapisz_plik(plik, duzo, &blad) ? QStringLiteral("zapisano") : blad;
  });
  ASSERT_TRUE(limit.has_value());
  EXPECT_EQ(
      *limit,
      QStringLiteral("Nie udało się zapisać pliku %1: plik byłby większy, niż system pozwala.").arg(plik))
      << limit->toStdString();
  EXPECT_EQ(zawartosc(plik), "stara");
  EXPECT_EQ(pliki_w(katalog.path()), QStringList{"lista.csv"});

  QString blad;
  const QString bezFolderu = katalog.filePath("usuniety/lista.csv");
  EXPECT_FALSE(zapisz_plik(bezFolderu, "x", &blad));
  EXPECT_EQ(blad, QStringLiteral("Nie udało się zapisać pliku %1: folder nie istnieje.").arg(bezFolderu));

  // A writer that gives up leaves nothing either.
  EXPECT_FALSE(zapisz_plik(
      plik,
      [](QIODevice& f) {
        f.write("nowa");
        return false;
      },
      &blad));
  EXPECT_EQ(zawartosc(plik), "stara");
  EXPECT_EQ(pliki_w(katalog.path()), QStringList{"lista.csv"});
}

// Data files are their owner's; in a folder of a group (set-group-ID) the
// group's as well. Each way of making one: a written file, an empty file
// for the engine, a new database with its journal, a staged file.
TEST(FileWriteTest, DataFilesAreTheOwnersOrTheSharedFoldersGroups) {
  QTemporaryDir katalog;
  const QString wspolny = katalog.filePath("wspolny");
  ASSERT_TRUE(QDir(katalog.path()).mkdir("wspolny"));
  ASSERT_EQ(::chmod(QFile::encodeName(wspolny).constData(), 02770), 0);
  for (const auto& [folder, tryb] : {std::pair{katalog.path(), 0600}, std::pair{wspolny, 0660}}) {
    SCOPED_TRACE(folder.toStdString());
    const QString zapisany = folder + "/plik.csv";
    ASSERT_TRUE(zapisz_plik(zapisany, "a;b", nullptr));
    EXPECT_EQ(tryb_pliku(zapisany), tryb);

    const QString baza = folder + "/przelewy.mdb";
    {
      Database db(QStringLiteral("tryb_pliku"));
      QString blad;
      ASSERT_TRUE(db.create(baza, &blad)) << blad.toStdString();
      db.exec(QStringLiteral("PRAGMA journal_mode = WAL"));
      db.exec(QStringLiteral("CREATE TABLE t (a)"));
      db.exec(QStringLiteral("INSERT INTO t VALUES (1)"));
      EXPECT_EQ(tryb_pliku(baza), tryb);
      EXPECT_EQ(tryb_pliku(baza + "-wal"), tryb);
    }

    StagedFile staged(folder + "/plik.pdf");
    ASSERT_TRUE(staged.utworz(nullptr));
    EXPECT_EQ(tryb_pliku(staged.sciezka()), tryb);
  }
}

// The working file is beside the target and takes its name only when put
// in place; one never put in place goes with the object, and a target that
// must not be replaced is not.
TEST(FileWriteTest, AStagedFileTakesItsNameOnlyWhenPutInPlace) {
  QTemporaryDir katalog;
  const QString cel = katalog.filePath("archiwum.zip");
  {
    StagedFile porzucony(cel);
    ASSERT_TRUE(porzucony.utworz(nullptr));
    EXPECT_TRUE(QFile::exists(porzucony.sciezka()));
    EXPECT_FALSE(QFile::exists(cel));
  }
  EXPECT_TRUE(pliki_w(katalog.path()).isEmpty());

  StagedFile pierwszy(cel);
  ASSERT_TRUE(pierwszy.utworz(nullptr));
  ASSERT_TRUE(zapisz_plik(pierwszy.sciezka(), "1", nullptr));
  QString blad;
  ASSERT_TRUE(pierwszy.umiesc(false, &blad)) << blad.toStdString();
  EXPECT_EQ(pliki_w(katalog.path()), QStringList{"archiwum.zip"});

  StagedFile drugi(cel);
  ASSERT_TRUE(drugi.utworz(nullptr));
  EXPECT_FALSE(drugi.umiesc(false, &blad));
  EXPECT_EQ(blad, QStringLiteral("Nie udało się zapisać pliku %1: plik o tej nazwie już istnieje.").arg(cel));
  EXPECT_EQ(zawartosc(cel), "1");
  ASSERT_TRUE(zapisz_plik(drugi.sciezka(), "2", nullptr));
  EXPECT_TRUE(drugi.umiesc(true, &blad));
  EXPECT_EQ(zawartosc(cel), "2");
  EXPECT_EQ(pliki_w(katalog.path()), QStringList{"archiwum.zip"});

  StagedFile bezFolderu(katalog.filePath("usuniety/a.zip"));
  EXPECT_FALSE(bezFolderu.utworz(&blad));
  EXPECT_TRUE(blad.endsWith(QStringLiteral(": folder nie istnieje."))) << blad.toStdString();
}

}  // namespace
