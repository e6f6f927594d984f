#pragma once

#include <gtest/gtest.h>
#include <QString>
#include <QTemporaryDir>

#include "tests/support/RecordingMessages.h"

// A freshly installed program folder in a temporary directory, made the
// program folder of the process, with its database open as baza_danych and
// message boxes recorded.
class ProgramFolderTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  QString folder() const { return dir_.path(); }
  QString ini() const;
  QString databaseFile() const;

  RecordingMessages msgs;

 private:
  QTemporaryDir dir_;
};

// Hash of a file's bytes, to show that something left it untouched.
QByteArray file_hash(const QString& path);
