#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "core/Database.h"
#include "core/DatabaseMark.h"
#include "core/IniFile.h"
#include "core/Installation.h"
#include "core/LayoutPictures.h"
#include "core/PrinterIndex.h"
#include "tests/support/ProgramFolderFixture.h"

namespace {

TEST(Installation, LaysOutTheProgramFolder) {
  QTemporaryDir dir;
  przygotuj_folder_programu(dir.path());
  for (const char* sub : {"dane", "tmp", "img"})
    EXPECT_TRUE(QDir(dir.filePath(QString::fromLatin1(sub))).exists());
  const QString ini = dir.filePath(QStringLiteral("bazapath.ini"));
  EXPECT_EQ(czytaj_ini(QStringLiteral("sciezka_bazy"), QStringLiteral("2"), ini), "12");

  Database db(QStringLiteral("zainstalowana"));
  ASSERT_TRUE(db.open(dir.filePath(QStringLiteral("dane/przelewy.mdb"))));
  EXPECT_TRUE(sprawdz_znak_bazy(db));
}

TEST(Installation, DrawsTheLayoutPictures) {
  QTemporaryDir dir;
  przygotuj_folder_programu(dir.path());
  const QStringList portrait{"pocztawplata.jpg", "nadruk2k.jpg"};
  const QStringList files{"bw.jpg",     "szary.jpg",        "czerwony.jpg", "szaroczerwony.jpg",
                          "wlasny.jpg", "pocztawplata.jpg", "nadruk2k.jpg"};
  ASSERT_EQ(pliki_obrazkow_ukladow(), files);
  for (const QString& f : files) {
    const QImage img(dir.filePath("img/" + f));
    ASSERT_FALSE(img.isNull()) << f.toStdString();
    EXPECT_EQ(img.height() > img.width(), portrait.contains(f)) << f.toStdString();
  }
  // Each layout in its own colours: the grey form has no red, the red one
  // no grey, the black-and-white one nothing but grey tones.
  auto has = [](const QImage& img, auto test) {
    for (int y = 0; y < img.height(); y += 3)
      for (int x = 0; x < img.width(); x += 3)
        if (test(img.pixelColor(x, y))) return true;
    return false;
  };
  auto reddish = [](const QColor& c) { return c.red() > 200 && c.green() < 120 && c.blue() < 120; };
  auto grey = [](const QColor& c) { return c.red() > 200 && c.red() < 235 && qAbs(c.red() - c.green()) < 6; };
  auto coloured = [](const QColor& c) { return qAbs(c.red() - c.blue()) > 40; };
  const QImage szary(dir.filePath("img/szary.jpg"));
  const QImage czerwony(dir.filePath("img/czerwony.jpg"));
  const QImage bw(dir.filePath("img/bw.jpg"));
  EXPECT_TRUE(has(szary, grey));
  EXPECT_FALSE(has(szary, reddish));
  EXPECT_TRUE(has(czerwony, reddish));
  EXPECT_FALSE(has(bw, coloured));
  EXPECT_TRUE(has(QImage(dir.filePath("img/szaroczerwony.jpg")), reddish));
}

TEST(Installation, SettingsFileHoldsEveryKey) {
  QTemporaryDir dir;
  przygotuj_folder_programu(dir.path());
  const QString ini = dir.filePath(QStringLiteral("bazapath.ini"));
  auto numbered = [](int n) {
    QStringList k;
    for (int i = 0; i < n; ++i) k << QString::number(i);
    return k;
  };
  const QList<QPair<QString, QStringList>> keys{
      {QStringLiteral("sciezka_bazy"), {"baza", "2"}},
      {QStringLiteral("wydruk"),
       {"rodzaj", "rodzajnadruk", "kratki", "waluta", "duzelitery", "czcionkarodzaj", "czcionkarozmiar",
        "czydzielicbank", "skreslenie", "uzywacbufora", "poczatekx", "poczateky", "data"}},
      {QStringLiteral("wydruk_nadruk"), {"wn", "wnzus", "wnpodatek"}},
      {QStringLiteral("parametry_nadruku"),
       numbered(26) + QStringList{"waluta", "pw", "symbol", "jakisymbol"}},
      {QStringLiteral("nadruk_zus"),
       numbered(12) + QStringList{"rachunek", "waluta", "symbol", "pw", "jakisymbol"}},
      {QStringLiteral("nadruk_us"),
       numbered(17) + QStringList{"waluta", "symbol", "pw", "jakiwydruk", "jakinadruk"}},
      {QStringLiteral("zus"), {"1", "2", "data", "lkzus", "kontozus"}},
      {QStringLiteral("US"), {"1", "2", "4", "5", "data"}},
      {QStringLiteral("wlasny"), numbered(13).mid(1)},
      {QStringLiteral("domyslna_drukarka"), {"numer"}},
      {QStringLiteral("archiwum"), {"sciezka"}},
  };
  for (const auto& [section, names] : keys) {
    for (const QString& k : names) {
      EXPECT_NE(czytaj_ini(section, k, ini), "-999") << section.toStdString() << "/" << k.toStdString();
    }
  }
  EXPECT_EQ(czytaj_ini(QStringLiteral("sciezka_bazy"), QStringLiteral("baza"), ini), dir.path() + "/dane");
}

TEST(Installation, InstallingAgainKeepsSettingsAndData) {
  QTemporaryDir dir;
  przygotuj_folder_programu(dir.path());
  const QString ini = dir.filePath(QStringLiteral("bazapath.ini"));
  const QString mdb = dir.filePath(QStringLiteral("dane/przelewy.mdb"));
  zapisz_ini(QStringLiteral("wydruk"), QStringLiteral("rodzaj"), QStringLiteral("7"), ini);
  {
    Database db(QStringLiteral("dane"));
    ASSERT_TRUE(db.open(mdb));
    db.exec(QStringLiteral("INSERT INTO kontrach (skrot) VALUES ('ACME')"));
  }
  const QByteArray iniBefore = file_hash(ini);
  const QByteArray mdbBefore = file_hash(mdb);
  przygotuj_folder_programu(dir.path());
  EXPECT_EQ(file_hash(ini), iniBefore);
  EXPECT_EQ(file_hash(mdb), mdbBefore);
}

TEST(PrinterIndex, ChecksTheStoredNumberAgainstThePrinters) {
  QTemporaryDir dir;
  const QString ini = dir.filePath(QStringLiteral("bazapath.ini"));
  auto numer = [&] { return czytaj_ini(QStringLiteral("domyslna_drukarka"), QStringLiteral("numer"), ini); };

  EXPECT_TRUE(sprawdz_numer_drukarki(2, ini));  // missing key reads -999 and passes
  EXPECT_EQ(numer(), "-999");
  EXPECT_FALSE(sprawdz_numer_drukarki(0, ini));

  zapisz_ini(QStringLiteral("domyslna_drukarka"), QStringLiteral("numer"), QStringLiteral("1"), ini);
  EXPECT_TRUE(sprawdz_numer_drukarki(2, ini));
  EXPECT_EQ(numer(), "1");
  EXPECT_FALSE(sprawdz_numer_drukarki(1, ini));
  EXPECT_EQ(numer(), "0");
}

}  // namespace
