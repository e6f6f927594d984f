// Any bytes as the central bank's register of sort codes: either refused with
// a reason, or a list of banks with 4-digit identifiers and names that the
// program's own list format keeps unchanged.
#include <QBuffer>
#include <QByteArray>
#include <QDate>
#include <cstdint>
#include <cstdlib>

#include "formats/NbpRegister.h"

namespace {
void expect(bool ok) {
  if (!ok) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  QByteArray tresc(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  QBuffer plik(&tresc);
  plik.open(QIODevice::ReadOnly);
  QString blad;
  const auto lista = czytaj_rejestr_nbp(plik, QDate(2026, 12, 15), &blad);
  if (!lista) {
    expect(!blad.isEmpty());
    return 0;
  }
  expect(!lista->nazwy.isEmpty());
  for (auto it = lista->nazwy.cbegin(); it != lista->nazwy.cend(); ++it) {
    expect(it.key() <= 9999 && !it.value().isEmpty());
  }
  const auto znowu = czytaj_liste_bankow(zapisz_liste_bankow(*lista));
  expect(znowu && znowu->nazwy == lista->nazwy && znowu->data == lista->data);
  return 0;
}
