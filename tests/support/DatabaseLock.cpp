/*
 * Shortens the busy timeout, reopens baza_danych, then holds an exclusive transaction on a second
 * connection until the destructor rolls it back.
 */
#include "tests/support/DatabaseLock.h"

#include <gtest/gtest.h>

#include "storage/AppState.h"

DatabaseLock::DatabaseLock(const QString& databaseFile) {
  Database& db = stan().baza_danych;
  db.setBusyTimeout(50);
  db.close();
  EXPECT_TRUE(db.open(databaseFile));
  EXPECT_TRUE(other_.open(databaseFile));
  other_.exec(QStringLiteral("BEGIN EXCLUSIVE"));
}

DatabaseLock::~DatabaseLock() { other_.exec(QStringLiteral("ROLLBACK")); }
