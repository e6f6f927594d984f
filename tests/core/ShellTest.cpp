#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

#include "core/Shell.h"

namespace {

TEST(Calculator, TheFirstCalculatorOnTheSearchPathIsStartedAndNoneIsNoError) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QByteArray sciezka = qgetenv("PATH");
  qputenv("PATH", dir.path().toUtf8());
  const auto program = [&dir](const char* nazwa) {
    QFile f(dir.filePath(QString::fromLatin1(nazwa)));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\n");
    f.close();
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
  };
  EXPECT_TRUE(znajdz_kalkulator().isEmpty());
  uruchom_kalkulator();
  program("xcalc");
  program("kcalc");
  EXPECT_EQ(znajdz_kalkulator(), dir.filePath("kcalc"));
  qputenv("PATH", sciezka);
}

}  // namespace
