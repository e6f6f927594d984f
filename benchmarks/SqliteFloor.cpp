/*
 * Opens its own SQLite connection and runs single statements on it, counting the rows. The
 * connection lasts as long as the object, while a statement is prepared, bound, stepped and
 * finalized within one call.
 */
#include "benchmarks/SqliteFloor.h"

#include <sqlite3.h>
#include <QByteArray>
#include <QVariant>
#include <stdexcept>

PodlogaSqlite::PodlogaSqlite(const QString& plik, Mode tryb) {
  // Neither mode may create a file, so a missing one makes the constructor throw.
  const int flagi = tryb == Mode::Write ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY;
  if (sqlite3_open_v2(plik.toUtf8().constData(), &baza_, flagi, nullptr) != SQLITE_OK) {
    throw std::runtime_error("sqlite3_open_v2");
  }
  // A negative cache size is in KiB, here 32 MiB; the mapping is 256 MiB.
  sqlite3_exec(baza_, "PRAGMA cache_size = -32768; PRAGMA mmap_size = 268435456", nullptr, nullptr, nullptr);
}

PodlogaSqlite::~PodlogaSqlite() { sqlite3_close(baza_); }

long long PodlogaSqlite::wykonaj(const QString& sql, const QVariantList& wartosci) {
  const QByteArray tekst = sql.toUtf8();
  sqlite3_stmt* s = nullptr;
  if (sqlite3_prepare_v2(baza_, tekst.constData(), static_cast<int>(tekst.size()), &s, nullptr) !=
      SQLITE_OK) {
    throw std::runtime_error(sqlite3_errmsg(baza_));
  }
  for (int i = 0; i < wartosci.size(); ++i) {
    if (wartosci[i].isNull()) {
      // SQLite numbers parameters from 1, the list from 0.
      sqlite3_bind_null(s, i + 1);
    } else if (wartosci[i].typeId() == QMetaType::Int || wartosci[i].typeId() == QMetaType::LongLong) {
      sqlite3_bind_int64(s, i + 1, wartosci[i].toLongLong());
    } else {
      const QByteArray w = wartosci[i].toString().toUtf8();
      // SQLITE_TRANSIENT makes SQLite copy the text, as `w` is gone before the first step.
      sqlite3_bind_text(s, i + 1, w.constData(), static_cast<int>(w.size()), SQLITE_TRANSIENT);
    }
  }
  long long wierszy = 0;
  const int kolumn = sqlite3_column_count(s);
  int krok = SQLITE_ROW;
  while ((krok = sqlite3_step(s)) == SQLITE_ROW) {
    for (int k = 0; k < kolumn; ++k) sqlite3_column_text(s, k);
    ++wierszy;
  }
  // Finalized before the check, so a failed step frees the statement too.
  sqlite3_finalize(s);
  if (krok != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(baza_));
  return wierszy;
}
