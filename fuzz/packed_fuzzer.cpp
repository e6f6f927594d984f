// Any bytes as a packed white list file: the archive is refused with a
// reason, or the file inside is read to its end or to the reason it broke
// off, and the white list read from it is refused with a reason or valid.
#include <QByteArray>
#include <cstdint>
#include <cstdlib>

#include "storage/PackedFile.h"
#include "formats/VatWhiteList.h"

namespace {
void expect(bool ok) {
  if (!ok) std::abort();
}
}  // namespace

// libarchive asks for the sizes a damaged header names and handles a refused
// allocation as a damaged archive; the sanitizer refuses a block above 1 GiB
// as malloc refuses one beyond the machine's memory, instead of stopping the
// run (libFuzzer's own limit would count it as running out of memory).
extern "C" const char* __asan_default_options() {
  return "allocator_may_return_null=1:max_allocation_size_mb=1024";
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  PackedFile plik(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
  if (!plik.otworz(QStringLiteral(".json"))) {
    expect(!plik.errorString().isEmpty());
    return 0;
  }
  QString blad;
  const auto lista = VatWhiteList::wczytaj(plik, &blad);
  expect(lista.has_value() || !blad.isEmpty());
  return 0;
}
