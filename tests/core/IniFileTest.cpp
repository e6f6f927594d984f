/*
 * Exercises czytaj_ini and zapisz_ini on one INI file in a temporary folder: how names match, what
 * a missing key gives, how long a value may be, what a write leaves untouched, and how damaged or
 * Windows-1250 input is treated. A test prepares the file either through zapisz_ini or byte by
 * byte with writeBytes, then looks at it through read or compares its exact bytes. The file does
 * not exist until a test writes it. The last test changes the file in several ways between reads,
 * to catch a stale parsed copy.
 */
#include <gtest/gtest.h>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>

#include "storage/IniFile.h"

namespace {

class IniFileTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir.isValid()); }

  QString path() const { return dir.filePath(QStringLiteral("bazapath.ini")); }
  // Replaces the whole file. It is opened without the Text flag, so line ends reach the disk
  // exactly as given, and closed on return, before the next read.
  void writeBytes(const QByteArray& b) {
    QFile f(path());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(b);
  }
  QByteArray bytes() const {
    QFile f(path());
    // EXPECT rather than ASSERT, which cannot be used in a function that returns a value.
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
  }
  // Passes no default of its own, so a missing key comes back as "-999".
  QString read(const char* s, const char* k) {
    return czytaj_ini(QString::fromUtf8(s), QString::fromUtf8(k), path());
  }

  QTemporaryDir dir;
};

TEST_F(IniFileTest, NamesMatchWithoutCaseAndSurroundingBlanks) {
  zapisz_ini(QStringLiteral("us"), QStringLiteral("data"), QStringLiteral("1"), path());
  zapisz_ini(QStringLiteral("parametry_nadruku"), QStringLiteral(" 0"), QStringLiteral("12,5"), path());
  EXPECT_EQ(read("US", "data"), "1");
  EXPECT_EQ(read("Parametry_Nadruku", "0"), "12,5");
  EXPECT_EQ(read(" parametry_nadruku ", " 0 "), "12,5");

  // Writing "0" again replaces the line written as " 0".
  zapisz_ini(QStringLiteral("PARAMETRY_NADRUKU"), QStringLiteral("0"), QStringLiteral("13"), path());
  EXPECT_EQ(read("parametry_nadruku", " 0"), "13");
  // Both spellings, "0=" and " 0=", contain "0=", so a second line left behind would make the
  // count 2.
  EXPECT_EQ(bytes().count("0="), 1);
}

TEST_F(IniFileTest, MissingFileSectionOrKeyGivesTheDefault) {
  EXPECT_EQ(read("wydruk", "rodzaj"), "-999");
  // An explicit default replaces "-999"; a null QString compares equal to "".
  EXPECT_EQ(czytaj_ini(QStringLiteral("wydruk"), QStringLiteral("rodzaj"), path(), QString()), "");
  zapisz_ini(QStringLiteral("wydruk"), QStringLiteral("kratki"), QStringLiteral("0"), path());
  EXPECT_EQ(read("wydruk", "rodzaj"), "-999");
  EXPECT_EQ(read("zus", "kratki"), "-999");
  EXPECT_EQ(read("wydruk", "kratki"), "0");
}

TEST_F(IniFileTest, ValuesAreCutTo254Characters) {
  // One value exactly at the limit, which must come back whole, and one above it.
  const QString exact(254, QLatin1Char('a'));
  const QString longer(300, QLatin1Char('b'));
  zapisz_ini(QStringLiteral("s"), QStringLiteral("exact"), exact, path());
  zapisz_ini(QStringLiteral("s"), QStringLiteral("longer"), longer, path());
  EXPECT_EQ(read("s", "exact"), exact);
  EXPECT_EQ(read("s", "longer"), longer.left(254));
}

TEST_F(IniFileTest, WritingKeepsOtherLinesCommentsAndAppendsSections) {
  // The expected bytes show three rules: a changed key keeps its place, a new key goes after the
  // last key of its section and before the blank line, and a new section goes to the end. The
  // added lines take the \r\n of the file.
  writeBytes("; ustawienia\r\n[wydruk]\r\nrodzaj=3\r\n\r\n[zus]\r\ndata=1\r\n");
  zapisz_ini(QStringLiteral("wydruk"), QStringLiteral("kratki"), QStringLiteral("1"), path());
  zapisz_ini(QStringLiteral("wydruk"), QStringLiteral("rodzaj"), QStringLiteral("5"), path());
  zapisz_ini(QStringLiteral("archiwum"), QStringLiteral("sciezka"), QStringLiteral("/tmp/a"), path());
  EXPECT_EQ(bytes(),
            "; ustawienia\r\n[wydruk]\r\nrodzaj=5\r\nkratki=1\r\n\r\n[zus]\r\ndata=1\r\n"
            "[archiwum]\r\nsciezka=/tmp/a\r\n");
  // No working file may stay beside the target after the writes.
  const QStringList leftovers = QDir(dir.path()).entryList(QDir::Files);
  EXPECT_EQ(leftovers, QStringList{QStringLiteral("bazapath.ini")});
}

TEST_F(IniFileTest, DamagedFileKeepsEveryOtherKeyReadable) {
  QByteArray b = "garbage without equals\n[[[\n=no key\n[wydruk]\nrodzaj=2\n";
  b += "dlugi=" + QByteArray(100000, 'x') + "\n";
  // The length is given because the text holds a NUL, at which a plain literal would end: zero=a
  // is 6 bytes, then the NUL, b and the newline make 9.
  b += QByteArray("zero=a\0b\n", 9);
  // "]odd[" opens no section, so kratki still belongs to wydruk.
  b += "]odd[\nkratki=1\n[zus]\ndata=0";  // no newline at the end
  writeBytes(b);
  EXPECT_EQ(read("wydruk", "rodzaj"), "2");
  EXPECT_EQ(read("wydruk", "dlugi").size(), 254);
  EXPECT_EQ(read("wydruk", "kratki"), "1");
  EXPECT_EQ(read("zus", "data"), "0");

  // The last line has no newline, so the write must end it first; otherwise data would read
  // "0lkzus=12".
  zapisz_ini(QStringLiteral("zus"), QStringLiteral("lkzus"), QStringLiteral("12"), path());
  EXPECT_EQ(read("zus", "data"), "0");
  EXPECT_EQ(read("zus", "lkzus"), "12");
  EXPECT_EQ(read("wydruk", "dlugi").size(), 254);
}

TEST_F(IniFileTest, Windows1250FilesAreReadAndWrittenBackInTheirEncoding) {
  // "[wydruk]\nczcionkarodzaj=Łódź żółć\n" in Windows-1250.
  writeBytes("[wydruk]\nczcionkarodzaj=\xa3\xf3\x64\x9f \xbf\xf3\xb3\xe6\n");
  EXPECT_EQ(read("wydruk", "czcionkarodzaj"), QStringLiteral("Łódź żółć"));

  zapisz_ini(QStringLiteral("wydruk"), QStringLiteral("waluta"), QStringLiteral("zł"), path());
  // The new "ł" is the single byte b3, as the rest of the file is in Windows-1250; in UTF-8 it
  // would be c5 82 and the file would mix two encodings.
  EXPECT_EQ(bytes(), "[wydruk]\nczcionkarodzaj=\xa3\xf3\x64\x9f \xbf\xf3\xb3\xe6\nwaluta=z\xb3\n");
}

TEST_F(IniFileTest, NewFilesAreUtf8) {
  zapisz_ini(QStringLiteral("wydruk"), QStringLiteral("czcionkarodzaj"), QStringLiteral("Łódź"), path());
  // The "d" is written as \x64 because a plain d after \xb3 would be taken as one more hex digit.
  EXPECT_EQ(bytes(), QByteArray("[wydruk]\nczcionkarodzaj=\xc5\x81\xc3\xb3\x64\xc5\xba\n"));
  EXPECT_EQ(read("wydruk", "czcionkarodzaj"), QStringLiteral("Łódź"));
}

// The parsed file is kept between reads; every way the file can change
// must reach the next read, also when the change keeps the file's size and
// modification time (a station whose clock or file system gives the same
// time, a rewrite within the file system's time step).
TEST_F(IniFileTest, ReadsSeeEveryChangeOfTheFile) {
  const QDateTime dawno = QDateTime::currentDateTime().addDays(-3);
  // Puts the old modification time back. Opening for ReadWrite would create a missing file, so
  // this must not follow the removal.
  const auto postarz = [&] {
    QFile f(path());
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(dawno, QFileDevice::FileModificationTime));
  };
  const auto podmien = [&](const QByteArray& b) {  // a new file renamed over the old one
    const QString nowy = dir.filePath(QStringLiteral("nowy.ini"));
    QFile f(nowy);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(b);
    f.close();
    // std::rename replaces an existing target, which QFile::rename refuses to do.
    ASSERT_TRUE(std::rename(QFile::encodeName(nowy).constData(), QFile::encodeName(path()).constData()) == 0);
  };
  // The contents differ from the first file in one digit only, so the size stays the same and,
  // with the time put back, neither gives the change away.
  const struct {
    const char* jak;
    std::function<void()> zmien;
    // The old modification time put back afterwards.
    bool postarzyc;
    const char* wartosc;
  } zmiany[] = {
      {"zapisz_ini",
       [&] { zapisz_ini(QStringLiteral("wydruk"), QStringLiteral("rodzaj"), QStringLiteral("2"), path()); },
       true, "2"},
      {"another program's new file", [&] { podmien("[wydruk]\nrodzaj=3\n"); }, true, "3"},
      {"a rewrite in place", [&] { writeBytes("[wydruk]\nrodzaj=4\n"); }, true, "4"},
      {"a rewrite at once", [&] { writeBytes("[wydruk]\nrodzaj=5\n"); }, false, "5"},
      {"removal", [&] { QFile::remove(path()); }, false, "-999"},
  };
  writeBytes("[wydruk]\nrodzaj=1\n");
  postarz();
  // This read must come before the changes: it gives the reader a parsed copy that could go stale.
  EXPECT_EQ(read("wydruk", "rodzaj"), "1");
  for (const auto& z : zmiany) {
    SCOPED_TRACE(z.jak);
    z.zmien();
    if (z.postarzyc) postarz();
    EXPECT_EQ(read("wydruk", "rodzaj"), z.wartosc);
    EXPECT_EQ(read("WYDRUK", "Rodzaj"), z.wartosc);
  }
}

}  // namespace
