/*
 * Decides whether a database file can be used, and turns a refusal into a Polish message. The
 * checks run from cheap to intrusive: the file's presence and permissions, the use lock, opening,
 * the mark in table "123", the schema version, and last a trial write transaction. The first check
 * that fails gives the reason, so a later one may rely on those before it. The connection stays
 * open only when the result is None.
 */
#include "storage/DatabaseCheck.h"

#include <QFileInfo>
#include <QSqlQuery>
#include <QVariant>

#include "domain/AppError.h"
#include "storage/Database.h"
#include "storage/DatabaseLock.h"
#include "storage/Schema.h"

namespace {

// The engine's primary result codes that tell the reasons apart.
constexpr int kZajeta = 5;
constexpr int kZablokowana = 6;
constexpr int kTylkoDoOdczytu = 8;
constexpr int kNieBaza = 26;
constexpr int kBladSql = 1;  // no such table, among others

// Only the low byte is compared, because the engine's extended codes keep the primary code there:
// 261 & 0xff is 5, so it counts as Busy. Codes not listed give the caller's own fallback.
RejectionReason z_bledu(const AppError& e, RejectionReason inaczej) {
  switch (e.numer() & 0xff) {
    case kZajeta:
    case kZablokowana: return RejectionReason::Busy;
    case kTylkoDoOdczytu: return RejectionReason::ReadOnly;
    case kNieBaza: return RejectionReason::ForeignFile;
    default: return inaczej;
  }
}

// May return a refusal with db still open; otworz_i_sprawdz closes it.
RejectionReason sprawdz(Database& db, const QString& plik) {
  const QFileInfo info(plik);
  if (!info.exists() || !info.isFile()) return RejectionReason::NotFound;
  if (!info.isReadable()) return RejectionReason::Unreadable;
  {
    // A tool that compacts or repairs the file holds it exclusively.
    DatabaseFileLock proba;
    // Database::open reports a held lock only as false, which would end as Unreadable below, so
    // the lock is tried here first to tell Busy apart. Impossible passes, since open also goes on
    // without a lock file.
    if (proba.zaloz(plik, DatabaseFileLock::Mode::Shared) == DatabaseFileLock::Result::Busy) {
      return RejectionReason::Busy;
    }
  }
  if (!db.open(plik)) return RejectionReason::Unreadable;
  try {
    QSqlQuery q = db.exec(QStringLiteral("select * from \"123\""));
    if (!q.next()) return RejectionReason::ForeignFile;
    bool ok = false;
    const QVariant znak = q.value(QStringLiteral("123"));
    // The comparison runs first and sets ok, so the order of these conditions matters. Text that
    // is not a number gives 0 with ok false and is refused.
    if (znak.isNull() || znak.toString().trimmed().toLongLong(&ok) != schema::kZnakBazy || !ok) {
      return RejectionReason::ForeignFile;
    }
  } catch (const AppError& e) {
    // A missing table "123" raises the general SQL error, which here means a foreign file rather
    // than a damaged one.
    return z_bledu(
        e, (e.numer() & 0xff) == kBladSql ? RejectionReason::ForeignFile : RejectionReason::Unreadable);
  }
  try {
    QSqlQuery q = db.exec(QStringLiteral("PRAGMA user_version"));
    // An equal or older schema version passes.
    if (q.next() && q.value(0).toInt() > schema::kWersjaSchematu) return RejectionReason::NewerVersion;
  } catch (const AppError& e) {
    return z_bledu(e, RejectionReason::Unreadable);
  }
  // The program writes to the file and beside it (the rollback journal);
  // the engine itself opens a write-protected file for reading alone.
  if (!info.isWritable() || !QFileInfo(info.absolutePath()).isWritable()) return RejectionReason::ReadOnly;
  try {
    // The write lock taken and given back writes nothing, but waits for and
    // then fails on a file that another program is writing to.
    Transaction proba(db);
  } catch (const AppError& e) {
    return z_bledu(e, RejectionReason::Unreadable);
  }
  return RejectionReason::None;
}

}  // namespace

RejectionReason otworz_i_sprawdz(Database& db, const QString& plik) {
  const RejectionReason powod = sprawdz(db, plik);
  if (powod != RejectionReason::None) db.close();
  return powod;
}

QString opis_odrzucenia(RejectionReason powod, const QString& plik) {
  switch (powod) {
    case RejectionReason::None:
    case RejectionReason::Server: return {};
    case RejectionReason::NotFound:
      return QStringLiteral(
                 "Nie znaleziono pliku bazy danych %1 - wskaż właściwy folder bazy w konfiguracji.")
          .arg(plik);
    case RejectionReason::ForeignFile:
      return QStringLiteral("Plik %1 nie jest bazą danych programu Formulant.").arg(plik);
    case RejectionReason::Busy:
      return QStringLiteral(
                 "Baza danych %1 jest zablokowana lub zajęta przez inny program (np. kompaktowanie lub "
                 "naprawa) - spróbuj ponownie za chwilę.")
          .arg(plik);
    case RejectionReason::Unreadable:
      return QStringLiteral(
                 "Nie można odczytać pliku bazy danych %1 - brak uprawnień do odczytu albo plik jest "
                 "uszkodzony (spróbuj naprawić go programem Bazolog).")
          .arg(plik);
    case RejectionReason::ReadOnly:
      return QStringLiteral(
                 "Plik bazy danych %1 jest tylko do odczytu, a program musi w nim zapisywać - nadaj prawo "
                 "zapisu do pliku i jego folderu albo skopiuj bazę do folderu z prawem zapisu i wskaż go w "
                 "konfiguracji.")
          .arg(plik);
    case RejectionReason::NewerVersion:
      return QStringLiteral(
                 "Baza danych %1 została zapisana przez nowszą wersję programu Formulant - zainstaluj "
                 "nowszą wersję programu.")
          .arg(plik);
  }
  // Reached only by a value outside the enumeration, as each enumerator returns above.
  return {};
}
