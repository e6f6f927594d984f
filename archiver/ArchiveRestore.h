#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

// What a restore from an archive did.
struct ArchiveRestore {
  QString baza;        // the database file restored
  QString kopia_bazy;  // the database from before, kept beside it; empty when there was none
  bool ustawienia = false;
  QString kopia_ustawien;  // bazapath.ini from before, when the settings were restored
  bool server_taken = false;  // the archived [serwer_bazy] was taken
};

// What becomes of an archived settings file's database server that is not
// the one in use now.
enum class ArchivedServer { KeepCurrent, TakeArchived };

// Restores an archive made by archiwizuj while no program uses the
// database. Nothing is written before the archive is checked: only its two
// entries are read, each an ordinary file within its limit (the settings
// 1 MiB, the database 2 GiB and the free disk space), never more bytes than
// it declares; an entry whose name leads outside the folder refuses the
// whole archive; the settings must be a settings file; the database, unpacked
// beside the current one under a temporary name, must pass
// check_archived_database. Then the current database is kept beside it as
// "przelewy_YYYYMMDD_HHMMSS.mdb" (with a journal a crashed program left) and
// the archived one takes its place; the archived settings replace
// bazapath.ini, kept likewise, except for the database folder, which stays
// the one used now, and the database server ([serwer_bazy]), which stays the
// current one unless `serwer` says to take the archive's. Throws AppError
// with the reason in Polish when anything is wrong; the database and the
// settings are then as they were.
ArchiveRestore przywroc_z_archiwum(const QString& archiwum, const QString& plik_bazy, const QString& plik_ini,
                                   const QDateTime& teraz = QDateTime::currentDateTime(),
                                   ArchivedServer serwer = ArchivedServer::KeepCurrent);

// The database server that the archive's settings name, as the user is
// shown it, when it is another than the one of `plik_ini` (see other_server);
// nothing when it is the same or the archive has no settings. Throws
// AppError when the archive or its settings are refused.
std::optional<QString> other_server_in_archive(const QString& archiwum, const QString& plik_bazy,
                                       const QString& plik_ini);

// The report for the user.
QString opis_przywrocenia(const QString& archiwum, const ArchiveRestore& p);
