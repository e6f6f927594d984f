/*
 * Builds the paths of the database and of new archives, and judges the names found inside
 * archives. These functions work on text alone and never look at the disk.
 */
#include "archiver/ArchivePaths.h"

#include <QRandomGenerator>

QString z_separatorem(const QString& folder) {
  return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

QString plik_bazy_w_folderze(const QString& folder) {
  return z_separatorem(folder.trimmed()) + QStringLiteral("przelewy.mdb");
}

QString nazwa_archiwum(const QString& folder, const QDate& dzien, QRandomGenerator& los) {
  QString cyfry;
  // bounded(9) excludes 9. Draws of 1, 0, 8 and 3 on 5 March 2024 give "20240305_1083.zip".
  for (int i = 0; i < 4; ++i) cyfry += QChar(QLatin1Char('0').unicode() + los.bounded(9));
  return z_separatorem(folder) + dzien.toString(QStringLiteral("yyyyMMdd")) + QLatin1Char('_') + cyfry +
         QStringLiteral(".zip");
}

bool leaves_folder(const QString& entry_name) {
  QString nazwa = entry_name;
  // Backslashes become slashes first, so that "..\x" splits into steps like "../x".
  nazwa.replace(QLatin1Char('\\'), QLatin1Char('/'));
  if (nazwa.startsWith(QLatin1Char('/')) || (nazwa.size() >= 2 && nazwa[1] == QLatin1Char(':'))) return true;
  // Whole steps are compared: "a/../b" is refused, while "a..b" passes.
  return nazwa.split(QLatin1Char('/')).contains(QStringLiteral(".."));
}
