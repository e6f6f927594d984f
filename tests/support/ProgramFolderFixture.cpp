/*
 * Resets the process-wide stan(), points it at a temporary folder and opens the database there,
 * then resets it again after the test. A failed ASSERT in SetUp skips the test body, but TearDown
 * still runs.
 */
#include "tests/support/ProgramFolderFixture.h"

#include <QCryptographicHash>
#include <QFile>

#include "storage/AppState.h"
#include "storage/Installation.h"

void ProgramFolderTest::SetUp() {
  ASSERT_TRUE(dir_.isValid());
  resetuj_stan();
  przygotuj_folder_programu(dir_.path());
  stan().katalog_programu = dir_.path();
  stan().katalog_bazy = dir_.path() + QStringLiteral("/dane");
  stan().plik_bazy = databaseFile();
  QString blad;
  ASSERT_TRUE(stan().baza_danych.open(databaseFile(), &blad)) << blad.toStdString();
}

void ProgramFolderTest::TearDown() { resetuj_stan(); }

QString ProgramFolderTest::ini() const { return dir_.filePath(QStringLiteral("bazapath.ini")); }

QString ProgramFolderTest::databaseFile() const { return dir_.filePath(QStringLiteral("dane/przelewy.mdb")); }

// Empty when the file cannot be opened, so two unreadable files compare equal.
QByteArray file_hash(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}
