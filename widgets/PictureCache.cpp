/*
 * Stores square pictures as bare rows of pixels, with no header: name, size and program version
 * stand in the path alone. Both directions share sciezka and kFormat, so a change to either must
 * suit reading and writing alike.
 */
#include "widgets/PictureCache.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include "widgets/Version.h"

namespace pamiec_obrazow {

namespace {

constexpr QImage::Format kFormat = QImage::Format_ARGB32_Premultiplied;

QString sciezka(const QString& nazwa, int bok) {
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
  if (folder.isEmpty()) return {};
  return folder + QStringLiteral("/obrazy-") + wersja_programu() +
         QStringLiteral("/%1-%2.argb").arg(nazwa).arg(bok);
}

// Four bytes a pixel: a side of 32 gives 4096 bytes. With no header to check, this exact length is
// how wczytaj tells a whole file.
qsizetype rozmiar(int bok) { return qsizetype(bok) * bok * 4; }

}  // namespace

QImage wczytaj(const QString& nazwa, int bok) {
  const QString plik = sciezka(nazwa, bok);
  if (plik.isEmpty() || bok <= 0) return {};
  QFile f(plik);
  if (!f.open(QIODevice::ReadOnly) || f.size() != rozmiar(bok)) return {};
  QImage obraz(bok, bok, kFormat);
  if (obraz.isNull()) return {};
  for (int y = 0; y < bok; ++y) {
    if (f.read(reinterpret_cast<char*>(obraz.scanLine(y)), bok * 4) != bok * 4) return {};
  }
  return obraz;
}

void zapisz(const QString& nazwa, const QImage& obraz) {
  const int bok = obraz.width();
  const QString plik = sciezka(nazwa, bok);
  if (plik.isEmpty() || bok <= 0 || obraz.height() != bok) return;
  if (!QDir().mkpath(QFileInfo(plik).absolutePath())) return;
  const QImage piksele = obraz.convertToFormat(kFormat);
  // The data goes to a temporary file that replaces the old one only in commit, so a failed write
  // leaves no half picture.
  QSaveFile f(plik);
  if (!f.open(QIODevice::WriteOnly)) return;
  for (int y = 0; y < bok; ++y) f.write(reinterpret_cast<const char*>(piksele.constScanLine(y)), bok * 4);
  f.commit();
}

}  // namespace pamiec_obrazow
