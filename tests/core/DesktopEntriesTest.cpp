/*
 * Checks the desktop entries that zapisz_wpisy_pulpitu writes for a program folder with a space
 * and double quotes in its path, and the data folder that katalog_wpisow_pulpitu picks for a given
 * program folder. The fixture writes the entries afresh for each of its tests into a temporary
 * folder. One test hands the returned files to an outside validator; the next opens them by name
 * and compares single lines and the icon sizes. The choice of folder is tested without the
 * fixture, by changing XDG_DATA_HOME in the environment of the process.
 */
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "app/DesktopEntries.h"

namespace {

// The entries of a program folder whose path needs quoting, written into a
// data folder of the test.
class DesktopEntriesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dom.isValid());
    program = dom.filePath(QStringLiteral("Moje programy/Formulant \"1\""));
    dane = dom.filePath(QStringLiteral("share"));
    wpisy = zapisz_wpisy_pulpitu(program, dane);
  }
  QTemporaryDir dom;
  QString program, dane;
  QStringList wpisy;
};

TEST_F(DesktopEntriesTest, EveryEntryPassesTheValidator) {
  const QString walidator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
  if (walidator.isEmpty()) GTEST_SKIP() << "desktop-file-validate (desktop-file-utils) nie jest zainstalowany";
  ASSERT_EQ(wpisy.size(), 3);
  for (const QString& wpis : wpisy) {
    SCOPED_TRACE(wpis.toStdString());
    QProcess p;
    p.start(walidator, {wpis});
    ASSERT_TRUE(p.waitForFinished(30000));
    // The output is read for the message only on failure, so after a good exit code it is still
    // unread for the next check, which also refuses mere warnings.
    EXPECT_EQ(p.exitCode(), 0) << p.readAll().toStdString();
    EXPECT_TRUE(p.readAll().trimmed().isEmpty());
  }
}

TEST_F(DesktopEntriesTest, EntriesNameTheProgramsOfTheFolderAndTheirIcons) {
  const struct {
    const char* wpis;
    const char* program;
  } przypadki[] = {{"formulant", "formulant"},
                   {"formulant-archiwizator", "Archiwizator"},
                   {"formulant-bazolog", "Bazolog"}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.wpis);
    QFile f(dane + QStringLiteral("/applications/") + QString::fromLatin1(p.wpis) + QStringLiteral(".desktop"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString tresc = QString::fromUtf8(f.readAll());
    const QString plik = program + QLatin1Char('/') + QString::fromLatin1(p.program);
    // Quoted for Exec, the quote inside escaped for the shell-like rule and
    // the backslash escaped again for the string value.
    QString exec = plik;
    // The literal is two backslashes and a quote: Formulant "1" becomes Formulant \\"1\\" in the
    // file.
    exec.replace(QStringLiteral("\""), QStringLiteral("\\\\\""));
    EXPECT_TRUE(tresc.contains(QStringLiteral("\nExec=\"") + exec + QStringLiteral("\"\n"))) << tresc.toStdString();
    // TryExec holds the bare path: the quoting belongs to Exec alone.
    EXPECT_TRUE(tresc.contains(QStringLiteral("\nTryExec=") + plik + QLatin1Char('\n')));
    EXPECT_TRUE(tresc.contains(QStringLiteral("\nCategories=Office;Finance;\n")));
    EXPECT_TRUE(tresc.contains(QStringLiteral("\nIcon=") + QString::fromLatin1(p.wpis) + QLatin1Char('\n')));
    for (const int r : {16, 32, 48, 256}) {
      // Both %1 take the size, so 48 gives 48x48/apps. A missing picture has an invalid size and
      // fails here too.
      QImageReader ikona(dane + QStringLiteral("/icons/hicolor/%1x%1/apps/%2.png").arg(r).arg(p.wpis));
      EXPECT_EQ(ikona.size(), QSize(r, r)) << r;
    }
  }
}

TEST(DesktopEntriesFolder, TheUsersOwnForAProgramAtHomeTheSystemsOtherwise) {
  const QString dom = QDir::homePath();
  qunsetenv("XDG_DATA_HOME");
  EXPECT_EQ(katalog_wpisow_pulpitu(dom + QStringLiteral("/Formulant")), dom + QStringLiteral("/.local/share"));
  qputenv("XDG_DATA_HOME", "/tmp/xdg-dane");
  EXPECT_EQ(katalog_wpisow_pulpitu(dom + QStringLiteral("/Formulant")), QStringLiteral("/tmp/xdg-dane"));
  qunsetenv("XDG_DATA_HOME");
  EXPECT_EQ(katalog_wpisow_pulpitu(QStringLiteral("/opt/formulant")), QStringLiteral("/usr/local/share"));
  // A folder beside the home folder whose name only begins like it.
  EXPECT_EQ(katalog_wpisow_pulpitu(dom + QStringLiteral("x/Formulant")), QStringLiteral("/usr/local/share"));
}

}  // namespace
