// Any bytes as the VAT white list's flat file: either refused with a reason or
// a list with a valid day and a bounded number of transformations, which a
// check then answers without failing.
#include <QBuffer>
#include <QByteArray>
#include <cstdint>
#include <cstdlib>

#include "formats/VatWhiteList.h"

namespace {
void expect(bool ok) {
  if (!ok) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  QByteArray tresc(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  QBuffer bufor(&tresc);
  bufor.open(QIODevice::ReadOnly);
  QString blad;
  const auto lista = VatWhiteList::wczytaj(bufor, &blad);
  if (!lista) {
    expect(!blad.isEmpty());
    return 0;
  }
  expect(lista->data().isValid() && lista->liczba_transformacji() >= 1);
  // Checks are only asked of small transformation counts, to keep runs fast.
  if (lista->liczba_transformacji() <= 8) {
    lista->sprawdz(lista->data(), u"8567346215", u"61109010140000071219812874");
    lista->sprawdz(lista->data(), u"8567346215", u"94102000039876543212345678");
  }
  return 0;
}
