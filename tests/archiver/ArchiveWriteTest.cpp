#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include "archiver/ArchivedDatabaseCheck.h"
#include "archiver/Archiving.h"
#include "archiver/DatabaseSnapshot.h"
#include "archiver/ZipArchive.h"
#include "domain/AppError.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/ProgramFolderFixture.h"

namespace {

class ArchiveWriteTest : public ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    archiwa = folder() + QStringLiteral("/archiwa");
    ASSERT_TRUE(QDir().mkpath(archiwa));
  }
  QString archiwa;
};

// A disk that fills while the archive is written (files limited to a size
// below the archive's): the reason in Polish, no archive and no working file
// in the folder.
TEST_F(ArchiveWriteTest, ADiskThatFillsLeavesNoArchive) {
  // A megabyte that does not compress.
  const QString duzy = folder() + QStringLiteral("/tmp/duzy.bin");
  {
    QFile f(duzy);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    QRandomGenerator los(5);
    QByteArray b(1 << 20, '\0');
    los.fillRange(reinterpret_cast<quint32*>(b.data()), b.size() / 4);
    ASSERT_EQ(f.write(b), b.size());
  }
  const QString archiwum = archiwa + QStringLiteral("/20261215_0001.zip");
  const auto blad = pod_limitem_pliku(256 * 1024, [&] {
    zapisz_zip(archiwum, duzy, QStringLiteral("duzy.bin"));
    return QStringLiteral("zapisano");
  });
  ASSERT_TRUE(blad.has_value());
  EXPECT_EQ(*blad, QStringLiteral("Nie udało się zapisać pliku %1: plik byłby większy, niż system pozwala.")
                       .arg(archiwum));
  EXPECT_EQ(pliki_w(archiwa), QStringList());
}

// The database the installation made, an archive, a copy of the database
// and a file taken out of an archive are their owner's only.
TEST_F(ArchiveWriteTest, TheDatabaseItsCopiesAndArchivesAreTheOwnersOnly) {
  EXPECT_EQ(tryb_pliku(databaseFile()), 0600);
  const QString archiwum = archiwizuj(databaseFile(), archiwa);
  EXPECT_EQ(tryb_pliku(archiwum), 0600);
  EXPECT_EQ(pliki_w(archiwa), QStringList{QFileInfo(archiwum).fileName()});

  const QString kopia = folder() + QStringLiteral("/tmp/przelewy.rep");
  kopia_spojna(databaseFile(), kopia);
  EXPECT_EQ(tryb_pliku(kopia), 0600);

  const QString wypakowana = folder() + QStringLiteral("/tmp/przelewy.mdb");
  wypakuj_zip(archiwum, QStringLiteral("przelewy.mdb"), wypakowana, kNajwiekszaBaza);
  EXPECT_EQ(tryb_pliku(wypakowana), 0600);
}

}  // namespace
