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
  for (int i = 0; i < 4; ++i) cyfry += QChar(QLatin1Char('0').unicode() + los.bounded(9));
  return z_separatorem(folder) + dzien.toString(QStringLiteral("yyyyMMdd")) + QLatin1Char('_') + cyfry +
         QStringLiteral(".zip");
}
