#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include "widgets/PictureCache.h"
#include "widgets/ToolbarIcons.h"

namespace {

// The cache in the test folder of the user's cache (test mode), emptied
// before and after.
class PictureCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QStandardPaths::setTestModeEnabled(true);
    folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    QDir(folder).removeRecursively();
  }
  void TearDown() override {
    QDir(folder).removeRecursively();
    QStandardPaths::setTestModeEnabled(false);
  }
  QString folder;
};

// The toolbar's "new" picture at 32 pixels, from a new icon.
QImage nowa_ikona() {
  return ikona_paska(QStringLiteral("new"))
      .pixmap(32, 32)
      .toImage()
      .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

TEST_F(PictureCacheTest, APictureDrawnIsStoredReadBackByLaterIconsAndDrawnAgainWhenDamaged) {
  EXPECT_TRUE(pamiec_obrazow::wczytaj(QStringLiteral("new"), 32).isNull());
  const QImage narysowany = nowa_ikona();
  EXPECT_EQ(pamiec_obrazow::wczytaj(QStringLiteral("new"), 32), narysowany);
  EXPECT_TRUE(pamiec_obrazow::wczytaj(QStringLiteral("new"), 16).isNull());

  // A later icon shows what is stored, not a drawing of its own.
  QImage inny(32, 32, QImage::Format_ARGB32_Premultiplied);
  inny.fill(QColor(200, 0, 0));
  pamiec_obrazow::zapisz(QStringLiteral("new"), inny);
  EXPECT_EQ(nowa_ikona(), inny);

  // A file cut short is no picture: the next icon draws it again.
  const QStringList foldery = QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
  ASSERT_EQ(foldery.size(), 1);
  QFile plik(folder + QLatin1Char('/') + foldery[0] + QStringLiteral("/new-32.argb"));
  ASSERT_TRUE(plik.resize(100));
  EXPECT_TRUE(pamiec_obrazow::wczytaj(QStringLiteral("new"), 32).isNull());
  EXPECT_EQ(nowa_ikona(), narysowany);
  EXPECT_EQ(pamiec_obrazow::wczytaj(QStringLiteral("new"), 32), narysowany);
}

}  // namespace
