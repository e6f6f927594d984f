/*
 * Checks the search for a calculator, and the message given when there is none, with PATH cut down
 * to one temporary folder.
 */
#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

#include "widgets/Shell.h"
#include "tests/support/RecordingMessages.h"

namespace {

// Without a calculator the user is told which package gives one.
TEST(Calculator, TheFirstCalculatorOnTheSearchPathIsStartedAndNoneIsSaid) {
  RecordingMessages msgs;
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // PATH belongs to the whole process, so it is kept for putting back at the end.
  const QByteArray sciezka = qgetenv("PATH");
  qputenv("PATH", dir.path().toUtf8());
  const auto program = [&dir](const char* nazwa) {
    QFile f(dir.filePath(QString::fromLatin1(nazwa)));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\n");
    f.close();
    // Without the execute permission a search of PATH would pass the file over.
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
  };
  EXPECT_TRUE(znajdz_kalkulator().isEmpty());
  uruchom_kalkulator();
  ASSERT_EQ(msgs.shown.size(), 1u);
  EXPECT_TRUE(msgs.texts_shown().first().contains(QStringLiteral("apt install gnome-calculator")));
  program("xcalc");
  program("kcalc");
  // xcalc was written first, yet kcalc wins: preference decides, not age.
  EXPECT_EQ(znajdz_kalkulator(), dir.filePath("kcalc"));
  qputenv("PATH", sciezka);
}

}  // namespace
