// Any bytes as bazapath.ini: reading never fails, and a value written is
// read back (cut to 254 characters) while the other keys keep theirs.
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

#include "storage/IniFile.h"

namespace {
void expect(bool ok) {
  if (!ok) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("bazapath.ini"));
  {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
    f.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
  }
  const QString przed = czytaj_ini(QStringLiteral("wydruk"), QStringLiteral("rodzaj"), path);
  czytaj_ini(QStringLiteral("US"), QStringLiteral(" 0"), path, QString());
  expect(przed.size() <= 254);

  const QString wartosc = QStringLiteral("Łódź 12,5");
  zapisz_ini(QStringLiteral("parametry_nadruku"), QStringLiteral(" 7"), wartosc, path);
  const QString po = czytaj_ini(QStringLiteral("Parametry_Nadruku"), QStringLiteral("7"), path);
  // Both encodings a file may have can hold this value.
  expect(po == wartosc);
  if (przed != QStringLiteral("-999")) {
    expect(czytaj_ini(QStringLiteral("wydruk"), QStringLiteral("rodzaj"), path) == przed);
  }
  return 0;
}
