#pragma once

#include <QString>

// The use lock of a database file: an advisory lock on the file
// "<database>-lock" beside it. Every program that works with the database
// holds it shared for as long as its connection is open; a tool that rewrites
// the file holds it exclusively, so that it never replaces a file another
// program still has open (an open file can be deleted or renamed over here
// without any error, so the engine alone cannot tell).
//
// Within one process the locks of a file are counted: once the process holds
// a file exclusively, its own further requests are granted. A process that
// holds a file shared cannot turn that into an exclusive lock; it has to
// release it first.
class DatabaseFileLock {
 public:
  enum class Mode { Shared, Exclusive };
  enum class Result {
    Taken,      // the lock is held
    Busy,       // another program (or, for an exclusive lock, this one) uses the file
    Impossible  // the lock file cannot be made or opened (read-only folder, ...)
  };

  DatabaseFileLock() = default;
  ~DatabaseFileLock();
  DatabaseFileLock(const DatabaseFileLock&) = delete;
  DatabaseFileLock& operator=(const DatabaseFileLock&) = delete;

  // Takes the lock without waiting; a lock held before is released first.
  // For Niemozliwa, *blad says why.
  Result zaloz(const QString& plik_bazy, Mode tryb, QString* blad = nullptr);
  void zwolnij();
  bool zalozona() const { return !klucz_.isEmpty(); }

  // The lock file of a database file.
  static QString plik_blokady(const QString& plik_bazy);

 private:
  QString klucz_;
};
