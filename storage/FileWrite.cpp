/*
 * Creates and replaces data files with a mode derived from their folder, and words failures in
 * Polish. Both forms of zapisz_plik end in one QSaveFile path, so a reader sees either the old
 * contents or the complete new ones. utworz_plik_danych instead makes an empty file in place for
 * another library to fill.
 */
#include "storage/FileWrite.h"

#include <sys/stat.h>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>

QFileDevice::Permissions uprawnienia_pliku_danych(const QString& folder) {
  // Others get no access: a folder with mode 2770 gives files 0660, one with 0700 gives 0600. If
  // stat fails, the narrower owner-only mode is used.
  QFileDevice::Permissions p =
      QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser;
  struct stat st {};
  if (::stat(QFile::encodeName(folder).constData(), &st) == 0 && (st.st_mode & S_ISGID)) {
    p |= QFileDevice::ReadGroup | QFileDevice::WriteGroup;
  }
  return p;
}

bool ustaw_uprawnienia_pliku_danych(const QString& plik) {
  return QFile::setPermissions(plik, uprawnienia_pliku_danych(QFileInfo(plik).absolutePath()));
}

bool utworz_plik_danych(const QString& plik, QString* blad) {
  // Created for the owner alone; the group's bits are set past the umask.
  QFile f(plik);
  // NewOnly makes the open fail when the file exists, so existing data is not truncated.
  if (!f.open(QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
      !f.setPermissions(uprawnienia_pliku_danych(QFileInfo(plik).absolutePath()))) {
    if (blad) *blad = opis_bledu_zapisu(plik, f.errorString());
    return false;
  }
  return true;
}

QString opis_bledu_zapisu(const QString& plik, const QString& powod) {
  static const struct {
    int kod;
    const char* opis;
  } kPowody[] = {
      {ENOSPC, "brak miejsca na dysku"},
      {EDQUOT, "wyczerpany przydział miejsca na dysku"},
      {EFBIG, "plik byłby większy, niż system pozwala"},
      {ENOENT, "folder nie istnieje"},
      {ENOTDIR, "folder nie istnieje"},
      {EACCES, "brak uprawnień do zapisu"},
      {EPERM, "brak uprawnień do zapisu"},
      {EROFS, "dysk jest tylko do odczytu"},
      {EIO, "błąd wejścia-wyjścia dysku"},
  };
  QString tekst = powod;
  for (const auto& p : kPowody) {
    // Only the text of the error arrives here, so it is matched against the system's text for each
    // code. An unlisted reason is shown unchanged.
    if (powod == qt_error_string(p.kod)) {
      tekst = QString::fromUtf8(p.opis);
      break;
    }
  }
  return QStringLiteral("Nie udało się zapisać pliku %1: %2.").arg(plik, tekst);
}

bool zapisz_plik(const QString& plik, const std::function<bool(QIODevice&)>& pisz, QString* blad) {
  QSaveFile f(plik);
  // The order matters: the mode is set before any contents are written, and commit runs only if
  // pisz succeeded. Without commit, QSaveFile discards the temporary file and the old one stays.
  const bool zapisany = f.open(QIODevice::WriteOnly) &&
                        f.setPermissions(uprawnienia_pliku_danych(QFileInfo(plik).absolutePath())) &&
                        pisz(f) && f.commit();
  if (!zapisany && blad) *blad = opis_bledu_zapisu(plik, f.errorString());
  return zapisany;
}

bool zapisz_plik(const QString& plik, const QByteArray& tresc, QString* blad) {
  // A write the system cut short is followed by one for the rest, which
  // then fails with the system's reason (a full disk, the size limit).
  return zapisz_plik(
      plik,
      [&](QIODevice& f) {
        // If 6000 of 10000 bytes are taken, the next round offers the remaining 4000. Zero counts
        // as failure, or the loop could run forever. Empty contents skip the loop and give an
        // empty file.
        for (qint64 zapisane = 0; zapisane < tresc.size();) {
          const qint64 n = f.write(tresc.constData() + zapisane, tresc.size() - zapisane);
          if (n <= 0) return false;
          zapisane += n;
        }
        return true;
      },
      blad);
}
