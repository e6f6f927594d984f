/*
 * Checks what przygotuj_folder_programu leaves in an empty folder: the subfolders, a settings file
 * with its keys, and a database that passes sprawdz_znak_bazy. A second run over the same folder
 * must change neither the settings nor the data. The last test covers sprawdz_numer_drukarki,
 * which compares the printer number kept in the settings with the number of printers and may
 * correct it. Settings are read through czytaj_ini, where "-999" means that the key is missing.
 */
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "storage/Database.h"
#include "storage/DatabaseMark.h"
#include "storage/IniFile.h"
#include "storage/Installation.h"
#include "printing/PrinterIndex.h"
#include "tests/support/ProgramFolderFixture.h"

namespace {

TEST(Installation, LaysOutTheProgramFolder) {
  QTemporaryDir dir;
  przygotuj_folder_programu(dir.path());
  for (const char* sub : {"dane", "tmp"}) EXPECT_TRUE(QDir(dir.filePath(QString::fromLatin1(sub))).exists());
  const QString ini = dir.filePath(QStringLiteral("bazapath.ini"));
  EXPECT_EQ(czytaj_ini(QStringLiteral("sciezka_bazy"), QStringLiteral("2"), ini), "12");

  Database db(QStringLiteral("zainstalowana"));
  ASSERT_TRUE(db.open(dir.filePath(QStringLiteral("dane/przelewy.mdb"))));
  EXPECT_TRUE(sprawdz_znak_bazy(db));
}

TEST(Installation, SettingsFileHoldsEveryKey) {
  QTemporaryDir dir;
  przygotuj_folder_programu(dir.path());
  const QString ini = dir.filePath(QStringLiteral("bazapath.ini"));
  // The keys "0" to n-1 as texts: numbered(26) ends with "25".
  auto numbered = [](int n) {
    QStringList k;
    for (int i = 0; i < n; ++i) k << QString::number(i);
    return k;
  };
  // The sections and the keys each must hold. For wlasny, mid(1) drops the "0", which leaves "1"
  // to "12".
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
      // Only presence is checked: whatever differs from the "-999" of a missing key passes.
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
  // The settings and the data are changed first. Without that, a second run that wrote the
  // defaults again could give the same hashes and go unnoticed.
  zapisz_ini(QStringLiteral("wydruk"), QStringLiteral("rodzaj"), QStringLiteral("7"), ini);
  {
    // The inner block closes the connection before the file is hashed, so the hash is not taken
    // from a database still in use.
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
  // With no printers even the missing number is refused.
  EXPECT_FALSE(sprawdz_numer_drukarki(0, ini));

  zapisz_ini(QStringLiteral("domyslna_drukarka"), QStringLiteral("numer"), QStringLiteral("1"), ini);
  // Numbers count from 0, so 1 is the second of two printers and stays as stored.
  EXPECT_TRUE(sprawdz_numer_drukarki(2, ini));
  EXPECT_EQ(numer(), "1");
  // With one printer left only 0 is valid: the stored 1 is refused and 0 is written in its place.
  EXPECT_FALSE(sprawdz_numer_drukarki(1, ini));
  EXPECT_EQ(numer(), "0");
}

}  // namespace
