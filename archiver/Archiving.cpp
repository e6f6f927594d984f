#include "archiver/Archiving.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include "archiver/ArchivePaths.h"
#include "archiver/DatabaseSnapshot.h"
#include "archiver/ZipArchive.h"
#include "core/AppError.h"
#include "core/AppState.h"
#include "core/DatabaseLock.h"

namespace {

// Far more draws than a day's names ever need, but a bound all the same.
constexpr int kProbyNazwy = 1000;

}  // namespace

QString archiwizuj(const QString& plik_bazy, const QString& folder, const QDate& dzien,
                   QRandomGenerator& los) {
  QString nazwa;
  for (int i = 0; i < kProbyNazwy && (nazwa.isEmpty() || QFileInfo::exists(nazwa)); ++i) {
    nazwa = nazwa_archiwum(folder, dzien, los);
  }
  if (QFileInfo::exists(nazwa)) {
    throw AppError(-1, QStringLiteral("Brak wolnej nazwy archiwum w folderze %1").arg(folder));
  }

  QTemporaryDir robocze;
  if (!robocze.isValid()) throw AppError(-1, QStringLiteral("Nie można utworzyć folderu tymczasowego"));
  const QString nazwaWpisu = QFileInfo(plik_bazy).fileName();
  const QString kopia = robocze.filePath(nazwaWpisu);
  kopia_spojna(plik_bazy, kopia);
  std::vector<WpisZip> wpisy{{kopia, nazwaWpisu}};
  const QString ini = sciezka_ini();
  if (QFileInfo(ini).isFile()) wpisy.push_back({ini, QFileInfo(ini).fileName()});
  zapisz_zip(nazwa, wpisy);
  return nazwa;
}

bool baza_w_uzyciu(const QString& plik_bazy) {
  if (!QFileInfo(plik_bazy).isFile()) return false;
  BlokadaBazy proba;
  return proba.zaloz(plik_bazy, BlokadaBazy::Tryb::Wylaczna) == BlokadaBazy::Wynik::Zajeta;
}
