#include "archiver/ZipArchive.h"

#include <zip.h>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include "core/AppError.h"

namespace {

AppError bladZip(const QString& archiwum, zip_error_t* blad) {
  return AppError(zip_error_code_zip(blad),
                  QStringLiteral("%1: %2").arg(archiwum, QString::fromUtf8(zip_error_strerror(blad))));
}

AppError bladZip(const QString& archiwum, int kod) {
  zip_error_t blad;
  zip_error_init_with_code(&blad, kod);
  AppError e = bladZip(archiwum, &blad);
  zip_error_fini(&blad);
  return e;
}

}  // namespace

bool bez_kompresji(const QString& nazwa_pliku) {
  static const QStringList kSkompresowane{
      QStringLiteral("gif"), QStringLiteral("png"), QStringLiteral("z"),    QStringLiteral("zip"),
      QStringLiteral("zoo"), QStringLiteral("arc"), QStringLiteral("lzh"),  QStringLiteral("arj"),
      QStringLiteral("taz"), QStringLiteral("tgz"), QStringLiteral("lha"),  QStringLiteral("rar"),
      QStringLiteral("ace"), QStringLiteral("cab"), QStringLiteral("gz"),   QStringLiteral("gzip"),
      QStringLiteral("jar"), QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("7z"),
      QStringLiteral("mp3"), QStringLiteral("wmv"), QStringLiteral("wma"),  QStringLiteral("dvr"),
      QStringLiteral("avi")};
  const qsizetype kropka = nazwa_pliku.lastIndexOf(QLatin1Char('.'));
  if (kropka < 0) return false;
  return kSkompresowane.contains(nazwa_pliku.mid(kropka + 1), Qt::CaseInsensitive);
}

void zapisz_zip(const QString& archiwum, const QString& plik, const QString& nazwa_wpisu) {
  int kod = 0;
  zip_t* zip = zip_open(QFile::encodeName(archiwum).constData(), ZIP_CREATE | ZIP_EXCL, &kod);
  if (!zip) throw bladZip(archiwum, kod);

  // On any failure the archive is dropped unwritten.
  auto porzuc = [&](AppError blad) {
    zip_discard(zip);
    return blad;
  };

  zip_source_t* zrodlo = zip_source_file(zip, QFile::encodeName(plik).constData(), 0, 0);
  if (!zrodlo) throw porzuc(bladZip(archiwum, zip_get_error(zip)));
  const zip_int64_t indeks = zip_file_add(zip, nazwa_wpisu.toUtf8().constData(), zrodlo, ZIP_FL_ENC_UTF_8);
  if (indeks < 0) {
    zip_source_free(zrodlo);
    throw porzuc(bladZip(archiwum, zip_get_error(zip)));
  }
  const zip_int32_t metoda = bez_kompresji(nazwa_wpisu) ? ZIP_CM_STORE : ZIP_CM_DEFLATE;
  if (zip_set_file_compression(zip, static_cast<zip_uint64_t>(indeks), metoda, 0) < 0) {
    throw porzuc(bladZip(archiwum, zip_get_error(zip)));
  }
  if (zip_close(zip) < 0) throw porzuc(bladZip(archiwum, zip_get_error(zip)));
}
