#include "archiver/ArchiverSettings.h"

#include "archiver/ArchivePaths.h"
#include "storage/AppState.h"
#include "storage/IniFile.h"

QString plik_bazy_archiwizatora() {
  const QString folder = czytaj_ini(QStringLiteral("sciezka_bazy"), QStringLiteral("baza"), sciezka_ini(),
                                    z_separatorem(katalog_programu()) + QStringLiteral("data/"));
  return plik_bazy_w_folderze(folder);
}

QString folder_archiwum() {
  return czytaj_ini(QStringLiteral("archiwum"), QStringLiteral("sciezka"), sciezka_ini(),
                    z_separatorem(katalog_programu()));
}

void zapisz_folder_archiwum(const QString& folder) {
  zapisz_ini(QStringLiteral("archiwum"), QStringLiteral("sciezka"), folder.trimmed(), sciezka_ini());
}
