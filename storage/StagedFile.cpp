/*
 * Keeps a half-written file from appearing under its final name. utworz() makes an empty hidden
 * file, the caller fills it by name, and umiesc() flushes and renames it. robocza_ ties the steps
 * together: while it holds a name the destructor deletes that file, so umiesc() clears it only
 * after the rename worked.
 */
#include "storage/StagedFile.h"

#include <fcntl.h>
#include <unistd.h>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cerrno>
#include <cstdio>

#include "storage/FileWrite.h"

namespace {

bool na_dysk(const QString& plik) {
  const int fd = ::open(QFile::encodeName(plik).constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = ::fsync(fd) == 0;
  // close() may change errno, so the code left by fsync() is kept across it: umiesc() builds its
  // reason from errno.
  const int kod = errno;
  ::close(fd);
  errno = kod;
  return ok;
}

}  // namespace

StagedFile::StagedFile(QString cel) : cel_(std::move(cel)) {}

StagedFile::~StagedFile() {
  if (!robocza_.isEmpty()) QFile::remove(robocza_);
}

bool StagedFile::utworz(QString* blad) {
  const QFileInfo info(cel_);
  // In the target's own folder, as rename() does not work across file systems.
  QTemporaryFile t(info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".XXXXXX"));
  t.setAutoRemove(false);
  if (!t.open()) {
    if (blad) *blad = opis_bledu_zapisu(cel_, t.errorString());
    return false;
  }
  robocza_ = t.fileName();
  if (!t.setPermissions(uprawnienia_pliku_danych(info.absolutePath()))) {
    if (blad) *blad = opis_bledu_zapisu(cel_, t.errorString());
    return false;
  }
  return true;
}

bool StagedFile::umiesc(bool zastap, QString* blad) {
  bool ok = na_dysk(robocza_);
  QString powod = ok ? QString() : qt_error_string(errno);
  if (ok && zastap) {
    ok = std::rename(QFile::encodeName(robocza_).constData(), QFile::encodeName(cel_).constData()) == 0;
    if (!ok) powod = qt_error_string(errno);
  } else if (ok && QFileInfo::exists(cel_)) {
    if (blad)
      *blad = QStringLiteral("Nie udało się zapisać pliku %1: plik o tej nazwie już istnieje.").arg(cel_);
    // robocza_ still holds the name here, so the destructor removes the working file.
    return false;
  } else if (ok) {
    // Qt's rename never replaces an existing file.
    QFile f(robocza_);
    ok = f.rename(cel_);
    if (!ok) powod = f.errorString();
  }
  if (!ok) {
    if (blad) *blad = opis_bledu_zapisu(cel_, powod);
    return false;
  }
  robocza_.clear();
  return true;
}
