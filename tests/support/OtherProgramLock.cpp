/*
 * Takes the lock without waiting, so a conflict leaves held_ false at once; flock ties it to this
 * opening, and closing the descriptor gives it up.
 */
#include "tests/support/OtherProgramLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <QFile>

#include "storage/DatabaseLock.h"

OtherProgramLock::OtherProgramLock(const QString& databaseFile, Mode mode) {
  fd_ = ::open(QFile::encodeName(DatabaseFileLock::plik_blokady(databaseFile)).constData(),
               O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  held_ = fd_ >= 0 && ::flock(fd_, (mode == Mode::Shared ? LOCK_SH : LOCK_EX) | LOCK_NB) == 0;
}

OtherProgramLock::~OtherProgramLock() {
  if (fd_ >= 0) ::close(fd_);
}
