#include "storage/DatabaseLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <cerrno>
#include <cstring>

namespace {

// One open lock file per database file and process; flock() locks belong to
// the open file, so every holder in the process shares this one.
struct Wpis {
  int fd = -1;
  DatabaseFileLock::Mode tryb = DatabaseFileLock::Mode::Shared;
  int licznik = 0;
};

QHash<QString, Wpis>& rejestr() {
  static QHash<QString, Wpis> r;
  return r;
}

QString kluczPliku(const QString& plik_bazy) {
  const QFileInfo fi(plik_bazy);
  const QString kanoniczna = fi.canonicalFilePath();
  return kanoniczna.isEmpty() ? fi.absoluteFilePath() : kanoniczna;
}

}  // namespace

DatabaseFileLock::~DatabaseFileLock() { zwolnij(); }

QString DatabaseFileLock::plik_blokady(const QString& plik_bazy) {
  return plik_bazy + QStringLiteral("-lock");
}

DatabaseFileLock::Result DatabaseFileLock::zaloz(const QString& plik_bazy, Mode tryb, QString* blad) {
  zwolnij();
  const QString klucz = kluczPliku(plik_bazy);
  auto& r = rejestr();
  if (auto it = r.find(klucz); it != r.end()) {
    if (tryb == Mode::Exclusive && it->tryb != Mode::Exclusive) return Result::Busy;
    ++it->licznik;
    klucz_ = klucz;
    return Result::Taken;
  }

  const QByteArray sciezka = QFile::encodeName(plik_blokady(klucz));
  int fd = ::open(sciezka.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  // A lock file that exists in a folder we cannot write to still locks.
  if (fd < 0) fd = ::open(sciezka.constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (blad) *blad = QString::fromLocal8Bit(std::strerror(errno));
    return Result::Impossible;
  }
  const int operacja = (tryb == Mode::Exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB;
  int wynik;
  do {
    wynik = ::flock(fd, operacja);
  } while (wynik != 0 && errno == EINTR);
  if (wynik != 0) {
    const int kod = errno;
    ::close(fd);
    if (kod == EWOULDBLOCK) return Result::Busy;
    if (blad) *blad = QString::fromLocal8Bit(std::strerror(kod));
    return Result::Impossible;
  }
  r.insert(klucz, Wpis{fd, tryb, 1});
  klucz_ = klucz;
  return Result::Taken;
}

void DatabaseFileLock::zwolnij() {
  if (klucz_.isEmpty()) return;
  auto& r = rejestr();
  if (auto it = r.find(klucz_); it != r.end() && --it->licznik == 0) {
    // Closing the file gives the lock back; the file itself stays, as
    // removing it would race with a program about to lock it.
    ::close(it->fd);
    r.erase(it);
  }
  klucz_.clear();
}
