#include "archiver/ZipArchive.h"

#include <sys/stat.h>
#include <zip.h>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <QStringList>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>

#include "domain/AppError.h"
#include "storage/FileWrite.h"
#include "storage/StagedFile.h"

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

void zapisz_zip(const QString& archiwum, const std::vector<ZipEntry>& wpisy) {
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

  for (const ZipEntry& w : wpisy) {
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

namespace {

QString megabytes(qint64 bajty) {
  return QString::number(static_cast<double>(bajty) / (1024.0 * 1024.0), 'f', 1)
      .replace(QLatin1Char('.'), QLatin1Char(','));
}

// Whether the entry's attributes name anything but an ordinary file: a
// link or a folder as a Unix system packs them, a folder as DOS does.
bool not_ordinary_file(zip_t* zip, zip_uint64_t indeks, const char* nazwa) {
  zip_uint8_t system = 0;
  zip_uint32_t atrybuty = 0;
  if (zip_file_get_external_attributes(zip, indeks, 0, &system, &atrybuty) < 0) return true;
  if (system == ZIP_OPSYS_UNIX) {
    const mode_t typ = (atrybuty >> 16) & S_IFMT;
    if (typ != 0 && typ != S_IFREG) return true;
  }
  constexpr zip_uint32_t kFolderDos = 0x10;
  const qsizetype dlugosc = qstrlen(nazwa);
  return (system == ZIP_OPSYS_DOS && (atrybuty & kFolderDos) != 0) ||
         (dlugosc > 0 && nazwa[dlugosc - 1] == '/');
}

// Reads one entry, checked first, and hands its bytes on in pieces; stops
// at the first byte beyond the declared size. `miejsce` is where the bytes
// will land, to check the free space of its disk; empty for memory.
void read_entry(const QString& archiwum, const QString& nazwa_wpisu, qint64 limit, const QString& miejsce,
                 const std::function<bool(const char*, qint64)>& pisz) {
  const CzytanyZip z(archiwum);
  const QByteArray nazwa = nazwa_wpisu.toUtf8();
  const zip_int64_t indeks = zip_name_locate(z.zip(), nazwa.constData(), 0);
  if (indeks < 0) throw z.blad();
  const auto i = static_cast<zip_uint64_t>(indeks);
  zip_stat_t st;
  if (zip_stat_index(z.zip(), i, 0, &st) < 0) throw z.blad();
  const auto odrzuc = [&](const QString& powod) {
    return AppError(-1, QStringLiteral("Wpis „%1” archiwum %2 %3").arg(nazwa_wpisu, archiwum, powod));
  };
  if (not_ordinary_file(z.zip(), i, nazwa.constData())) {
    throw odrzuc(QStringLiteral("nie jest zwykłym plikiem (to dowiązanie albo folder)"));
  }
  if ((st.valid & ZIP_STAT_ENCRYPTION_METHOD) && st.encryption_method != ZIP_EM_NONE) {
    throw odrzuc(QStringLiteral("jest zaszyfrowany"));
  }
  if (!(st.valid & ZIP_STAT_SIZE)) throw odrzuc(QStringLiteral("nie podaje swojej wielkości"));
  const auto zapowiedziane = static_cast<qint64>(std::min<zip_uint64_t>(st.size, INT64_MAX));
  if (zapowiedziane > limit) {
    throw odrzuc(QStringLiteral("jest za duży: %1 MB, a może mieć najwyżej %2 MB")
                     .arg(megabytes(zapowiedziane), megabytes(limit)));
  }
  if (!miejsce.isEmpty()) {
    const QStorageInfo dysk(miejsce);
    if (dysk.isValid() && dysk.bytesAvailable() < zapowiedziane) {
      throw AppError(
          -1, QStringLiteral("Za mało miejsca na dysku w folderze %1: wpis „%2” ma %3 MB, wolne jest %4 MB")
                  .arg(miejsce, nazwa_wpisu, megabytes(zapowiedziane), megabytes(dysk.bytesAvailable())));
    }
  }

  zip_file_t* wpis = zip_fopen_index(z.zip(), i, 0);
  if (!wpis) throw z.blad();
  const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> zamknij(wpis, &zip_fclose);
  char bufor[1 << 16];
  qint64 razem = 0;
  while (true) {
    // One byte beyond the declared size is enough to tell a lie.
    const qint64 brakuje = zapowiedziane - razem + 1;
    const zip_int64_t przeczytane =
        zip_fread(wpis, bufor, static_cast<zip_uint64_t>(std::min<qint64>(sizeof bufor, brakuje)));
    // A damaged entry fails its checksum at the end of the reading.
    if (przeczytane < 0) throw bladZip(archiwum, zip_file_get_error(wpis));
    if (przeczytane == 0) break;
    razem += przeczytane;
    if (razem > zapowiedziane) {
      throw odrzuc(QStringLiteral("rozpakowuje się do większej liczby bajtów, niż podaje archiwum (%1) - "
                                  "archiwum jest uszkodzone albo spreparowane")
                       .arg(zapowiedziane));
    }
    if (!pisz(bufor, przeczytane)) return;
  }
  if (razem != zapowiedziane) {
    throw odrzuc(QStringLiteral("ma mniej bajtów, niż podaje archiwum - archiwum jest uszkodzone"));
  }
}

}  // namespace

void wypakuj_zip(const QString& archiwum, const QString& nazwa_wpisu, const QString& cel, qint64 limit) {
  QFile plik(cel);
  if (!plik.open(QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
      !plik.setPermissions(uprawnienia_pliku_danych(QFileInfo(cel).absolutePath()))) {
    throw AppError(-1, opis_bledu_zapisu(cel, plik.errorString()));
  }
  bool zapisany = true;
  try {
    read_entry(archiwum, nazwa_wpisu, limit, QFileInfo(cel).absolutePath(), [&](const char* b, qint64 n) {
      zapisany = plik.write(b, n) == n;
      return zapisany;
    });
    if (zapisany) zapisany = plik.flush();
  } catch (...) {
    plik.remove();
    throw;
  }
  if (!zapisany) {
    const AppError blad(-1, opis_bledu_zapisu(cel, plik.errorString()));
    plik.remove();
    throw blad;
  }
}

QByteArray read_zip_entry(const QString& archiwum, const QString& nazwa_wpisu, qint64 limit) {
  QByteArray bajty;
  read_entry(archiwum, nazwa_wpisu, limit, QString(), [&](const char* b, qint64 n) {
    bajty.append(b, n);
    return true;
  });
  return bajty;
}
