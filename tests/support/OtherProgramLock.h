#pragma once

#include <QString>

// The use lock of a database file taken the way another program takes it:
// through a separate opening of the lock file, so it conflicts with this
// process's locks exactly as another process's would.
class OtherProgramLock {
 public:
  enum class Mode { Shared, Exclusive };
  OtherProgramLock(const QString& databaseFile, Mode mode);
  ~OtherProgramLock();
  OtherProgramLock(const OtherProgramLock&) = delete;
  OtherProgramLock& operator=(const OtherProgramLock&) = delete;

  // Whether the lock was granted.
  bool held() const { return held_; }

 private:
  int fd_ = -1;
  bool held_ = false;
};
