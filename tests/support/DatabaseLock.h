#pragma once

#include <QString>

#include "storage/Database.h"

// Another program holding the write lock on the database file while it
// lives. baza_danych is reopened with a short busy timeout first, so its
// statements fail quickly as "database is locked".
class DatabaseLock {
 public:
  explicit DatabaseLock(const QString& databaseFile);
  ~DatabaseLock();
  DatabaseLock(const DatabaseLock&) = delete;
  DatabaseLock& operator=(const DatabaseLock&) = delete;

 private:
  Database other_{QStringLiteral("inny_program")};
};
