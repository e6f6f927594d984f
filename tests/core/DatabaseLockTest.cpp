/*
 * Checks who may use the database file at the same time. An open connection holds it shared, a
 * tool holds it exclusively, and OtherProgramLock plays the other program. Closing the connection
 * or calling zwolnij() is what lets the other side in.
 */
#include <gtest/gtest.h>

#include "storage/AppState.h"
#include "storage/Database.h"
#include "storage/DatabaseLock.h"
#include "tests/support/OtherProgramLock.h"
#include "tests/support/ProgramFolderFixture.h"

namespace {

using Mode = OtherProgramLock::Mode;
using DatabaseLockTest = ProgramFolderTest;

TEST_F(DatabaseLockTest, AnOpenConnectionKeepsToolsOut) {
  // The fixture's connection is the running main program.
  EXPECT_FALSE(OtherProgramLock(databaseFile(), Mode::Exclusive).held());
  EXPECT_TRUE(OtherProgramLock(databaseFile(), Mode::Shared).held());

  DatabaseFileLock wylaczna;
  // The connection blocks an exclusive hold asked for within the same process as well.
  EXPECT_EQ(wylaczna.zaloz(databaseFile(), DatabaseFileLock::Mode::Exclusive),
            DatabaseFileLock::Result::Busy);

  stan().baza_danych.close();
  EXPECT_TRUE(OtherProgramLock(databaseFile(), Mode::Exclusive).held());
  EXPECT_EQ(wylaczna.zaloz(databaseFile(), DatabaseFileLock::Mode::Exclusive),
            DatabaseFileLock::Result::Taken);
}

TEST_F(DatabaseLockTest, ADatabaseHeldByAToolDoesNotOpen) {
  stan().baza_danych.close();
  {
    // The braces end the tool's hold, and only then can the database be opened again.
    OtherProgramLock tool(databaseFile(), Mode::Exclusive);
    ASSERT_TRUE(tool.held());
    QString error;
    EXPECT_FALSE(stan().baza_danych.open(databaseFile(), &error));
    EXPECT_FALSE(stan().baza_danych.isOpen());
    EXPECT_FALSE(error.isEmpty());
  }
  EXPECT_TRUE(stan().baza_danych.open(databaseFile()));
}

TEST_F(DatabaseLockTest, TheProcessHoldingTheFileExclusivelyMayStillOpenIt) {
  stan().baza_danych.close();
  DatabaseFileLock wylaczna;
  ASSERT_EQ(wylaczna.zaloz(databaseFile(), DatabaseFileLock::Mode::Exclusive),
            DatabaseFileLock::Result::Taken);
  {
    // The process's own exclusive hold does not block its own connection. The inner scope closes
    // that connection while the hold is still on.
    Database own(QStringLiteral("wlasne"));
    EXPECT_TRUE(own.open(databaseFile()));
  }
  // Closing that connection did not give up the exclusive hold.
  EXPECT_FALSE(OtherProgramLock(databaseFile(), Mode::Shared).held());
  wylaczna.zwolnij();
  EXPECT_TRUE(OtherProgramLock(databaseFile(), Mode::Exclusive).held());
}

}  // namespace
