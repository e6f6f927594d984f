#include "archiver/DatabaseSnapshot.h"

#include <sqlite3.h>
#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

#include "domain/AppError.h"
#include "storage/FileWrite.h"

namespace {

// A connection that closes itself.
class Polaczenie {
 public:
  Polaczenie(const QString& plik, int flagi) {
    const int wynik = sqlite3_open_v2(QFile::encodeName(plik).constData(), &db_, flagi, nullptr);
    if (wynik != SQLITE_OK) {
      const AppError blad(wynik,
                          QStringLiteral("%1: %2").arg(
                              plik, QString::fromUtf8(db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(wynik))));
      sqlite3_close_v2(db_);
      throw blad;
    }
  }
  ~Polaczenie() { sqlite3_close_v2(db_); }
  Polaczenie(const Polaczenie&) = delete;
  Polaczenie& operator=(const Polaczenie&) = delete;

  sqlite3* db() const { return db_; }

 private:
  sqlite3* db_ = nullptr;
};

}  // namespace

void kopia_spojna(const QString& zrodlo, const QString& cel, int czekaj_ms) {
  if (!QFile::exists(zrodlo))
    throw AppError(SQLITE_CANTOPEN, QStringLiteral("Brak pliku bazy danych: %1").arg(zrodlo));
  // Read-write, so that the engine can roll back what a crashed writer left.
  Polaczenie z(zrodlo, SQLITE_OPEN_READWRITE);
  // The copy is its owner's only, as the database is.
  QString blad;
  if (!QFile::exists(cel) && !utworz_plik_danych(cel, &blad)) throw AppError(SQLITE_CANTOPEN, blad);
  Polaczenie c(cel, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);

  sqlite3_backup* kopia = sqlite3_backup_init(c.db(), "main", z.db(), "main");
  if (!kopia) throw AppError(sqlite3_errcode(c.db()), QString::fromUtf8(sqlite3_errmsg(c.db())));

  // All pages in one step, so the whole copy is read under one read lock.
  const QDeadlineTimer termin(czekaj_ms);
  int wynik;
  while (true) {
    wynik = sqlite3_backup_step(kopia, -1);
    if ((wynik != SQLITE_BUSY && wynik != SQLITE_LOCKED) || termin.hasExpired()) break;
    QThread::msleep(20);
  }
  sqlite3_backup_finish(kopia);
  if (wynik != SQLITE_DONE) {
    QString opis = QString::fromUtf8(sqlite3_errstr(wynik));
    if (wynik == SQLITE_BUSY || wynik == SQLITE_LOCKED) {
      opis = QStringLiteral("Baza danych jest zajęta przez inny program (%1)").arg(opis);
    }
    throw AppError(wynik, opis);
  }
}
