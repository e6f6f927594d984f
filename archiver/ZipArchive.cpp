#include "archiver/ZipArchive.h"

#include <zip.h>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include "core/AppError.h"
#include "core/FileWrite.h"
#include "core/StagedFile.h"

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

// A failed write of the archive, with the system's reason in Polish.
AppError bladZapisu(const QString& archiwum, zip_error_t* blad) {
  if (zip_error_system_type(blad) != ZIP_ET_SYS) return bladZip(archiwum, blad);
  return AppError(zip_error_code_zip(blad),
                  opis_bledu_zapisu(archiwum, qt_error_string(zip_error_code_system(blad))));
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
  zapisz_zip(archiwum, {{plik, nazwa_wpisu}});
}

void zapisz_zip(const QString& archiwum, const std::vector<WpisZip>& wpisy) {
  // Written beside and renamed only when whole.
  StagedFile plik(archiwum);
  QString bladPliku;
  if (!plik.utworz(&bladPliku)) throw AppError(-1, bladPliku);
  int kod = 0;
  zip_t* zip = zip_open(QFile::encodeName(plik.sciezka()).constData(), ZIP_CREATE | ZIP_TRUNCATE, &kod);
  if (!zip) throw bladZip(archiwum, kod);

  // On any failure the archive is dropped unwritten.
  auto porzuc = [&](AppError blad) {
    zip_discard(zip);
    return blad;
  };

  for (const WpisZip& w : wpisy) {
    zip_source_t* zrodlo = zip_source_file(zip, QFile::encodeName(w.plik).constData(), 0, 0);
    if (!zrodlo) throw porzuc(bladZip(archiwum, zip_get_error(zip)));
    const zip_int64_t indeks = zip_file_add(zip, w.nazwa.toUtf8().constData(), zrodlo, ZIP_FL_ENC_UTF_8);
    if (indeks < 0) {
      zip_source_free(zrodlo);
      throw porzuc(bladZip(archiwum, zip_get_error(zip)));
    }
    const zip_int32_t metoda = bez_kompresji(w.nazwa) ? ZIP_CM_STORE : ZIP_CM_DEFLATE;
    if (zip_set_file_compression(zip, static_cast<zip_uint64_t>(indeks), metoda, 0) < 0) {
      throw porzuc(bladZip(archiwum, zip_get_error(zip)));
    }
  }
  if (zip_close(zip) < 0) throw porzuc(bladZapisu(archiwum, zip_get_error(zip)));
  if (!plik.umiesc(false, &bladPliku)) throw AppError(-1, bladPliku);
}

namespace {

// An archive open for reading that closes itself.
class CzytanyZip {
 public:
  explicit CzytanyZip(const QString& archiwum) : archiwum_(archiwum) {
    int kod = 0;
    zip_ = zip_open(QFile::encodeName(archiwum).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &kod);
    if (!zip_) throw bladZip(archiwum, kod);
  }
  ~CzytanyZip() { zip_discard(zip_); }
  CzytanyZip(const CzytanyZip&) = delete;
  CzytanyZip& operator=(const CzytanyZip&) = delete;

  zip_t* zip() const { return zip_; }
  AppError blad() const { return bladZip(archiwum_, zip_get_error(zip_)); }

 private:
  QString archiwum_;
  zip_t* zip_ = nullptr;
};

}  // namespace

std::vector<QString> wpisy_zip(const QString& archiwum) {
  const CzytanyZip z(archiwum);
  std::vector<QString> nazwy;
  const zip_int64_t ile = zip_get_num_entries(z.zip(), 0);
  for (zip_int64_t i = 0; i < ile; ++i) {
    const char* nazwa = zip_get_name(z.zip(), static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
    if (!nazwa) throw z.blad();
    nazwy.push_back(QString::fromUtf8(nazwa));
  }
  return nazwy;
}

void wypakuj_zip(const QString& archiwum, const QString& nazwa_wpisu, const QString& cel) {
  const CzytanyZip z(archiwum);
  zip_file_t* wpis = zip_fopen(z.zip(), nazwa_wpisu.toUtf8().constData(), 0);
  if (!wpis) throw z.blad();
  QFile plik(cel);
  if (!plik.open(QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
      !plik.setPermissions(uprawnienia_pliku_danych(QFileInfo(cel).absolutePath()))) {
    zip_fclose(wpis);
    throw AppError(-1, opis_bledu_zapisu(cel, plik.errorString()));
  }
  char bufor[1 << 16];
  zip_int64_t przeczytane = 0;
  bool ok = true;
  while ((przeczytane = zip_fread(wpis, bufor, sizeof bufor)) > 0) {
    if (plik.write(bufor, przeczytane) != przeczytane) {
      ok = false;
      break;
    }
  }
  // A damaged entry fails its checksum at the end of the reading.
  const AppError blad = przeczytane < 0 ? bladZip(archiwum, zip_file_get_error(wpis))
                                        : AppError(-1, opis_bledu_zapisu(cel, plik.errorString()));
  zip_fclose(wpis);
  if (przeczytane < 0 || !ok || !plik.flush()) {
    plik.remove();
    throw blad;
  }
}
