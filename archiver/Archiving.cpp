#include "archiver/Archiving.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include "archiver/ArchivePaths.h"
#include "archiver/DatabaseSnapshot.h"
#include "archiver/ZipArchive.h"
#include "domain/AppError.h"
#include "storage/AppState.h"
#include "storage/Database.h"
#include "storage/DatabaseLock.h"
#include "storage/DatabaseTransfer.h"

namespace {

// Far more draws than a day's names ever need, but a bound all the same.
constexpr int kProbyNazwy = 1000;

// A free name for a new archive in the folder.
QString wolna_nazwa(const QString& folder, const QDate& dzien, QRandomGenerator& los) {
  QString nazwa;
  for (int i = 0; i < kProbyNazwy && (nazwa.isEmpty() || QFileInfo::exists(nazwa)); ++i) {
    nazwa = nazwa_archiwum(folder, dzien, los);
  }
  if (QFileInfo::exists(nazwa)) {
    throw AppError(-1, QStringLiteral("Brak wolnej nazwy archiwum w folderze %1").arg(folder));
  }
  return nazwa;
}

}  // namespace

QString archiwizuj(const QString& plik_bazy, const QString& folder, const QDate& dzien,
                   QRandomGenerator& los) {
  const QString nazwa = wolna_nazwa(folder, dzien, los);
  QTemporaryDir robocze;
  if (!robocze.isValid()) throw AppError(-1, QStringLiteral("Nie można utworzyć folderu tymczasowego"));
  const QString nazwaWpisu = QFileInfo(plik_bazy).fileName();
  const QString kopia = robocze.filePath(nazwaWpisu);
  kopia_spojna(plik_bazy, kopia);
  std::vector<ZipEntry> wpisy{{kopia, nazwaWpisu}};
  const QString ini = sciezka_ini();
  if (QFileInfo(ini).isFile()) wpisy.push_back({ini, QFileInfo(ini).fileName()});
  zapisz_zip(nazwa, wpisy);
  return nazwa;
}

bool baza_w_uzyciu(const QString& plik_bazy) {
  if (!QFileInfo(plik_bazy).isFile()) return false;
  DatabaseFileLock proba;
  return proba.zaloz(plik_bazy, DatabaseFileLock::Mode::Exclusive) == DatabaseFileLock::Result::Busy;
}

QString archiwizuj_serwer(Database& baza, const QString& folder, const QDate& dzien, QRandomGenerator& los) {
  const QString nazwa = wolna_nazwa(folder, dzien, los);
  QTemporaryDir robocze;
  if (!robocze.isValid()) throw AppError(-1, QStringLiteral("Nie można utworzyć folderu tymczasowego"));
  const QString nazwaWpisu = QStringLiteral("przelewy.mdb");
  const QString kopia = robocze.filePath(nazwaWpisu);
  {
    Database plik(QStringLiteral("archiwum_serwera"));
    QString blad;
    if (!plik.create(kopia, &blad)) throw AppError(-1, blad);
    przenoszenie::kopiuj_baze(baza, plik);
  }
  zapisz_zip(nazwa, kopia, nazwaWpisu);
  return nazwa;
}
