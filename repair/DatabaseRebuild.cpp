/*
 * Replaces a database file with a freshly written one. Both public functions first take the
 * exclusive lock, held by a local object until they return, then put a copy in the working folder
 * and call przebuduj. That builds a ".nowa" file with the function it is given, checks it and
 * renames it over the database, so the original gives way only to a file that passed. Compacting
 * reads from the copy; repair reads from the database itself and falls back to salvaging rows.
 */
#include "repair/DatabaseRebuild.h"

#include <fcntl.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QStringList>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "archiver/DatabaseSnapshot.h"
#include "storage/Database.h"
#include "storage/DatabaseLock.h"
#include "storage/DatabaseMark.h"
#include "repair/RowSalvage.h"

namespace {

AppError bladSystemu(const QString& co) {
  // errno is read first, since building the text may overwrite it.
  const int kod = errno;
  return AppError(kod, co + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(kod)));
}

void zablokuj(DatabaseFileLock& blokada, const QString& plik) {
  if (!QFileInfo(plik).isFile()) throw AppError(-1, QStringLiteral("Brak pliku bazy danych: %1").arg(plik));
  QString blad;
  switch (blokada.zaloz(plik, DatabaseFileLock::Mode::Exclusive, &blad)) {
    case DatabaseFileLock::Result::Taken: return;
    case DatabaseFileLock::Result::Busy: throw DatabaseInUse();
    case DatabaseFileLock::Result::Impossible: break;
  }
  throw AppError(-1, QStringLiteral("Nie można zablokować bazy danych (%1): %2")
                         .arg(DatabaseFileLock::plik_blokady(plik), blad));
}

void otworz(Database& db, const QString& plik) {
  QString blad;
  if (!db.open(plik, &blad)) throw AppError(-1, blad);
}

// A working copy, replacing an older one.
void kopiuj(const QString& z, const QString& do_) {
  if (QFile::exists(do_) && !QFile::remove(do_)) {
    throw AppError(-1, QStringLiteral("Nie można usunąć starej kopii %1").arg(do_));
  }
  QFile plik(z);
  if (!plik.copy(do_)) {
    throw AppError(-1,
                   QStringLiteral("Nie można skopiować pliku %1 do %2: %3").arg(z, do_, plik.errorString()));
  }
}

bool zdrowa(Database& db) {
  try {
    QSqlQuery q = db.exec(QStringLiteral("PRAGMA integrity_check"));
    // SQLite answers a healthy file with exactly one row, "ok"; problems come as other rows, and a
    // query that fails counts as unhealthy too.
    return q.next() && q.value(0).toString() == QLatin1String("ok") && !q.next();
  } catch (const AppError&) {
    return false;
  }
}

void sprawdzNowa(const QString& nowa) {
  Database db(QStringLiteral("bazolog_nowa"));
  db.setUseLock(false);
  otworz(db, nowa);
  if (!zdrowa(db)) throw AppError(-1, QStringLiteral("Przebudowana baza danych nie przeszła sprawdzenia"));
  if (!sprawdz_znak_bazy(db)) {
    throw AppError(-1, QStringLiteral("Przebudowana baza danych nie jest bazą programu Formulant"));
  }
}

void synchronizuj(const QString& sciezka) {
  const int fd = ::open(QFile::encodeName(sciezka).constData(), O_RDONLY | O_CLOEXEC);
  // Syncing is a best effort: a path that cannot be opened is skipped and the swap goes on.
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Puts the new file in the database's place in one step: a program that
// opens the database sees either the old file or the new one.
void podmien(const QString& nowa, const QString& plik) {
  // The new file was created with default permissions, so it takes over those of the file it
  // replaces.
  QFile::setPermissions(nowa, QFile::permissions(plik));
  // The contents have to reach the disk before the rename, or a power cut could leave the
  // database's name on an incomplete file.
  synchronizuj(nowa);
  if (std::rename(QFile::encodeName(nowa).constData(), QFile::encodeName(plik).constData()) != 0) {
    throw bladSystemu(QStringLiteral("Nie można zastąpić pliku %1").arg(plik));
  }
  // The rename is a change to the folder, so the folder is synced as well.
  synchronizuj(QFileInfo(plik).absolutePath());
}

// Builds the new database with `buduj`, checks it and puts it in place; the
// new file does not outlive a failure.
template <typename F>
void przebuduj(const QString& plik, F&& buduj) {
  // Beside the database, so that both names are on one file system, which rename needs.
  const QString nowa = plik + QStringLiteral(".nowa");
  if (QFile::exists(nowa) && !QFile::remove(nowa)) {
    throw AppError(-1, QStringLiteral("Nie można usunąć pliku %1").arg(nowa));
  }
  try {
    // The connections opened inside buduj are destroyed when it returns, so the file is checked
    // and swapped without them.
    buduj(nowa);
    sprawdzNowa(nowa);
    podmien(nowa, plik);
  } catch (...) {
    QFile::remove(nowa);
    throw;
  }
}

}  // namespace

void kompaktuj_baze(const QString& plik_bazy, const QString& katalog_roboczy) {
  DatabaseFileLock blokada;
  zablokuj(blokada, plik_bazy);
  {
    // Opening the database also rolls back what a crashed program left
    // half written, so the copy below is whole.
    Database db(QStringLiteral("bazolog_baza"));
    otworz(db, plik_bazy);
    if (!sprawdz_znak_bazy(db)) {
      throw AppError(-1, QStringLiteral("To nie jest baza danych programu Formulant: %1").arg(plik_bazy));
    }
  }
  const QString kopia = QDir(katalog_roboczy).filePath(QStringLiteral("przelewy.mdb"));
  kopiuj(plik_bazy, kopia);
  przebuduj(plik_bazy, [&](const QString& nowa) {
    Database z(QStringLiteral("bazolog_kopia"));
    z.setUseLock(false);
    otworz(z, kopia);
    // VACUUM INTO needs a target that is missing or empty, which przebuduj has seen to.
    z.exec(QStringLiteral("VACUUM INTO ?"), {nowa});
  });
}

std::vector<LostRows> napraw_baze(const QString& plik_bazy, const QString& katalog_roboczy) {
  DatabaseFileLock blokada;
  zablokuj(blokada, plik_bazy);
  const QString kopia = QDir(katalog_roboczy).filePath(QStringLiteral("przelewy.rep"));
  if (QFile::exists(kopia) && !QFile::remove(kopia)) {
    throw AppError(-1, QStringLiteral("Nie można usunąć starej kopii %1").arg(kopia));
  }
  kopia_spojna(plik_bazy, kopia);
  std::vector<LostRows> utracone;
  przebuduj(plik_bazy, [&](const QString& nowa) {
    Database z(QStringLiteral("bazolog_baza"));
    otworz(z, plik_bazy);
    if (zdrowa(z)) {
      try {
        z.exec(QStringLiteral("VACUUM INTO ?"), {nowa});
        // utracone stays empty on this path, as a healthy database is copied whole.
        return;
      } catch (const AppError&) {
        // A partly written file must not be left for create below.
        QFile::remove(nowa);
      }
    }
    Database c(QStringLiteral("bazolog_odzysk"));
    QString blad;
    if (!c.create(nowa, &blad)) throw AppError(-1, blad);
    utracone = odzyskaj_dane(z, c);
  });
  return utracone;
}
