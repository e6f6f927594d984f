// Any bytes as the list of form symbols paid to the tax micro-account:
// either refused with a reason, or a dated list of distinct, non-empty
// symbols, each with a valid date or none.
#include <QByteArray>
#include <QStringList>
#include <cstdint>
#include <cstdlib>

#include "zus_tax/TaxFormSymbols.h"

namespace {
void expect(bool ok) {
  if (!ok) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray tresc(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  QString blad;
  const auto lista = czytaj_symbole_formularzy(tresc, &blad);
  if (!lista) {
    expect(!blad.isEmpty());
    return 0;
  }
  expect(lista->data.isValid() && !lista->symbole.empty());
  QStringList widziane;
  for (const FormSymbol& s : lista->symbole) {
    expect(!s.symbol.isEmpty() && !widziane.contains(s.symbol, Qt::CaseInsensitive));
    widziane << s.symbol;
  }
  return 0;
}
