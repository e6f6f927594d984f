// Any bytes as an archive to restore from: reading its entries either
// refuses them with a message or gives no more bytes than the limit; an
// entry name that leads outside the folder is told; settings that pass the
// check, restored with the current server kept, name the current server.
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

#include "archiver/ArchivePaths.h"
#include "archiver/ArchivedSettings.h"
#include "archiver/ZipArchive.h"
#include "domain/AppError.h"

namespace {
void expect(bool ok) {
  if (!ok) std::abort();
}

bool write(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static QTemporaryDir dir;
  const QString archive = dir.filePath(QStringLiteral("archiwum.zip"));
  const QString current = dir.filePath(QStringLiteral("bazapath.ini"));
  if (!write(archive, QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size))) ||
      !write(current, "[serwer_bazy]\nrodzaj=postgresql\nhost=nasz\nbaza=biuro\n")) {
    return 0;
  }
  constexpr qint64 kLimit = 4096;
  try {
    for (const QString& name : wpisy_zip(archive)) {
      if (leaves_folder(name)) continue;
      try {
        const QByteArray bytes = read_zip_entry(archive, name, kLimit);
        expect(bytes.size() <= kLimit);
        check_settings_text(bytes);
        const QByteArray restored = settings_to_restore(bytes, current, false);
        expect(!other_server(restored, current).has_value());
      } catch (const AppError&) {
        // Refused with its reason.
      }
    }
  } catch (const AppError&) {
    // Not an archive.
  }
  return 0;
}
