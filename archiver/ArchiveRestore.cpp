/*
 * Restores a database, and the settings if the archive has them, in three stages. The archive's
 * entries and settings are checked first, then the database is locked and the new files are
 * prepared under temporary names, and at last files are exchanged by renaming. Each later stage
 * relies on the one before: a failure while preparing removes the temporary files, and a failure
 * while exchanging also undoes the renames. other_server_in_archive runs the first stage by
 * itself, and opis_przywrocenia turns the result into text.
 */
#include "archiver/ArchiveRestore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <utility>
#include <vector>

#include "archiver/ArchivePaths.h"
#include "archiver/ArchivedDatabaseCheck.h"
#include "archiver/ArchivedSettings.h"
#include "archiver/ZipArchive.h"
#include "domain/AppError.h"
#include "storage/DatabaseLock.h"
#include "storage/IniFile.h"

namespace {

const QString kSekcjaBazy = QStringLiteral("sciezka_bazy");

// Files the engine keeps beside a database.
const QString kPliki[] = {QStringLiteral("-journal"), QStringLiteral("-wal"), QStringLiteral("-shm")};

bool zawiera(const std::vector<QString>& wpisy, const QString& nazwa) {
  return std::find(wpisy.begin(), wpisy.end(), nazwa) != wpisy.end();
}

// A file that does not exist is no error; one that cannot be removed is, because the new file must
// not meet an old one under its name.
void usun(const QString& plik) {
  if (QFile::exists(plik) && !QFile::remove(plik)) {
    throw AppError(-1, QStringLiteral("Nie można usunąć pliku %1").arg(plik));
  }
}

void przenies(const QString& z, const QString& do_) {
  if (!QFile::rename(z, do_)) throw AppError(-1, QStringLiteral("Nie można przenieść %1 do %2").arg(z, do_));
}

// The archive's entry names: none may lead outside the folder, the database
// must be there, and neither file twice.
void sprawdz_wpisy(const QString& archiwum, const std::vector<QString>& wpisy, const QString& nazwaBazy,
                   const QString& nazwaIni) {
  // All entries are judged, also those that are never unpacked: one bad name refuses the archive.
  for (const QString& w : wpisy) {
    if (leaves_folder(w)) {
      throw AppError(-1, QStringLiteral("Archiwum %1 zawiera wpis „%2”, którego ścieżka prowadzi poza folder "
                                        "programu - archiwum odrzucone")
                             .arg(archiwum, w));
    }
  }
  if (!zawiera(wpisy, nazwaBazy)) {
    throw AppError(-1, QStringLiteral("Archiwum %1 nie zawiera bazy danych (%2)").arg(archiwum, nazwaBazy));
  }
  // With two entries of one name it would be unclear which was checked and which unpacked. The
  // settings may be absent, so a count of 0 passes here.
  for (const QString& n : {nazwaBazy, nazwaIni}) {
    if (std::count(wpisy.begin(), wpisy.end(), n) > 1) {
      throw AppError(
          -1, QStringLiteral("Archiwum %1 zawiera dwa wpisy „%2” - archiwum odrzucone").arg(archiwum, n));
    }
  }
}

// The archive's settings, read and checked before anything is written;
// none when it has none.
std::optional<QByteArray> ustawienia_archiwum(const QString& archiwum, const std::vector<QString>& wpisy,
                                              const QString& nazwaIni) {
  if (!zawiera(wpisy, nazwaIni)) return std::nullopt;
  QByteArray bajty = read_zip_entry(archiwum, nazwaIni, kNajwiekszeUstawienia);
  check_settings_text(bajty);
  return bajty;
}

// Writes the settings to restore into a new file, with the database folder
// of the settings in use now.
void zapisz_ustawienia(const QString& cel, const QByteArray& bajty, const QString& plik_ini) {
  QFile plik(cel);
  // NewOnly fails when the file already exists, which is why the caller removes leftovers first.
  // The flush brings out a write error, such as a full disk, while it can still be reported.
  if (!plik.open(QIODevice::NewOnly) || plik.write(bajty) != bajty.size() || !plik.flush()) {
    throw AppError(-1, QStringLiteral("%1: %2").arg(cel, plik.errorString()));
  }
  plik.close();
  // These two keys describe the present installation, so their current values overwrite the
  // archived ones. A key that the current settings lack is not written.
  for (const QString& klucz : {QStringLiteral("baza"), QStringLiteral("2")}) {
    const QString wartosc = czytaj_ini(kSekcjaBazy, klucz, plik_ini);
    if (wartosc != kBrakKlucza && !zapisz_ini(kSekcjaBazy, klucz, wartosc, cel)) {
      throw AppError(-1, tekst_nieudanego_zapisu_ini(cel));
    }
  }
}

// The name under which a file from before is kept: its own with the time.
QString kopia(const QString& plik, const QString& znacznik) {
  // For "przelewy.mdb" and the mark "20240305_141500" this gives "przelewy_20240305_141500.mdb" in
  // the same folder.
  const QFileInfo f(plik);
  return f.dir().filePath(f.completeBaseName() + QLatin1Char('_') + znacznik + QLatin1Char('.') + f.suffix());
}

}  // namespace

ArchiveRestore przywroc_z_archiwum(const QString& archiwum, const QString& plik_bazy, const QString& plik_ini,
                                   const QDateTime& teraz, ArchivedServer serwer) {
  // The entries are looked up by the file names of the current database and settings, so an
  // archive must hold them under those same names.
  const QString nazwaBazy = QFileInfo(plik_bazy).fileName();
  const QString nazwaIni = QFileInfo(plik_ini).fileName();
  const std::vector<QString> wpisy = wpisy_zip(archiwum);
  sprawdz_wpisy(archiwum, wpisy, nazwaBazy, nazwaIni);
  // Done before the lock and before any file is touched, so that a refusal here leaves nothing to
  // undo.
  const std::optional<QByteArray> ustawienia = ustawienia_archiwum(archiwum, wpisy, nazwaIni);

  // No program may have the database open while it is replaced.
  DatabaseFileLock blokada;
  QString bladBlokady;
  // Only Taken goes on; the other two results throw. The lock object lives until the function
  // ends, so it spans both the checking and the exchange of files.
  switch (blokada.zaloz(plik_bazy, DatabaseFileLock::Mode::Exclusive, &bladBlokady)) {
    case DatabaseFileLock::Result::Taken: break;
    case DatabaseFileLock::Result::Busy:
      throw AppError(-1, QStringLiteral("Baza danych jest używana przez inny program - zamknij Formulant i "
                                        "Bazolog, a potem spróbuj ponownie"));
    case DatabaseFileLock::Result::Impossible:
      throw AppError(-1, QStringLiteral("Nie można zablokować bazy danych: %1").arg(bladBlokady));
  }

  ArchiveRestore p;
  p.baza = plik_bazy;
  p.ustawienia = ustawienia.has_value();
  const bool przejmij = serwer == ArchivedServer::TakeArchived;
  // True only when the archive has settings, the caller chose its server, and that server differs
  // from the current one.
  p.server_taken = ustawienia && przejmij && other_server(*ustawienia, plik_ini);

  // Unpacked under temporary names beside the files they replace, and
  // checked there.
  const QString nowa = plik_bazy + QStringLiteral(".przywracana");
  const QString noweIni = plik_ini + QStringLiteral(".przywracany");
  // Leftovers of an interrupted restore would otherwise stand in the way of the new files.
  usun(nowa);
  usun(noweIni);
  try {
    // The database is unpacked and checked before the settings are written. Both temporary files
    // stand complete before the first rename of a current file.
    wypakuj_zip(archiwum, nazwaBazy, nowa, kNajwiekszaBaza);
    check_archived_database(nowa);
    if (ustawienia)
      zapisz_ustawienia(noweIni, settings_to_restore(*ustawienia, plik_ini, przejmij), plik_ini);
  } catch (...) {
    QFile::remove(nowa);
    QFile::remove(noweIni);
    throw;
  }

  // The files change places; a failure puts back what was moved.
  const QString znacznik = teraz.toString(QStringLiteral("yyyyMMdd_HHmmss"));
  // The renames done so far, as pairs of old and new name, in the order they were made.
  std::vector<std::pair<QString, QString>> przeniesione;
  const auto przesun = [&](const QString& z, const QString& do_) {
    // przenies throws on failure, so a pair is recorded only after its rename succeeded and the
    // undoing never touches a file that did not move.
    przenies(z, do_);
    przeniesione.emplace_back(z, do_);
  };
  try {
    // QFile::rename does not overwrite, so the current file has to leave its name before the new
    // one can take it.
    if (QFileInfo::exists(plik_bazy)) {
      p.kopia_bazy = kopia(plik_bazy, znacznik);
      przesun(plik_bazy, p.kopia_bazy);
      // A journal belongs to the file it was written for.
      for (const QString& k : kPliki) {
        // The suffix follows the copy's full name, where SQLite looks for it. Left under the old
        // name, a journal could be rolled back into the restored database.
        if (QFile::exists(plik_bazy + k)) przesun(plik_bazy + k, p.kopia_bazy + k);
      }
    }
    przesun(nowa, plik_bazy);
    if (ustawienia) {
      if (QFileInfo::exists(plik_ini)) {
        p.kopia_ustawien = kopia(plik_ini, znacznik);
        przesun(plik_ini, p.kopia_ustawien);
      }
      przesun(noweIni, plik_ini);
    }
  } catch (...) {
    // Undone from last to first. If the settings fail to move, the new database first returns to
    // its temporary name, which frees the place for the old one; the other way round the old one
    // would find its name taken. The new files are then removed below.
    for (auto it = przeniesione.rbegin(); it != przeniesione.rend(); ++it)
      QFile::rename(it->second, it->first);
    QFile::remove(nowa);
    QFile::remove(noweIni);
    throw;
  }
  return p;
}

std::optional<QString> other_server_in_archive(const QString& archiwum, const QString& plik_bazy,
                                       const QString& plik_ini) {
  // The same checks as in the restore, but without the lock and without unpacking the database, so
  // a caller can learn of another server before choosing the ArchivedServer value.
  const std::vector<QString> wpisy = wpisy_zip(archiwum);
  const QString nazwaIni = QFileInfo(plik_ini).fileName();
  sprawdz_wpisy(archiwum, wpisy, QFileInfo(plik_bazy).fileName(), nazwaIni);
  const std::optional<QByteArray> ustawienia = ustawienia_archiwum(archiwum, wpisy, nazwaIni);
  if (!ustawienia) return std::nullopt;
  return other_server(*ustawienia, plik_ini);
}

QString opis_przywrocenia(const QString& archiwum, const ArchiveRestore& p) {
  QString tekst = QStringLiteral("Przywrócono z archiwum %1:\n- bazę danych %2").arg(archiwum, p.baza);
  if (p.ustawienia) tekst += QStringLiteral("\n- ustawienia programu (bazapath.ini)");
  if (p.server_taken) tekst += QStringLiteral("\n- serwer bazy danych zapisany w archiwum");
  // An empty name means that there was no earlier file to keep, and its line is left out.
  if (!p.kopia_bazy.isEmpty()) tekst += QStringLiteral("\nPoprzednia baza danych: %1").arg(p.kopia_bazy);
  if (!p.kopia_ustawien.isEmpty())
    tekst += QStringLiteral("\nPoprzednie ustawienia: %1").arg(p.kopia_ustawien);
  return tekst;
}
