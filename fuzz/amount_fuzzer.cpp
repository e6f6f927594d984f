// Any text as an amount: the parser either refuses it or gives a value whose
// two-decimal text parses back to the same grosze; the amount in words and
// the check never fail.
#include <QString>
#include <cstdint>
#include <cstdlib>

#include "domain/Money.h"
#include "domain/TextUtils.h"

namespace {
void expect(bool ok) {
  if (!ok) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString tekst = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  zamien_na_slowa(tekst);
  QString komunikat;
  const bool ok = sprawdz_kwote(tekst, komunikat);
  const auto m = Money::parse(tekst);
  expect(ok == m.has_value());
  if (m) {
    const QString dwa = m->toText();
    const auto again = Money::parse(dwa);
    expect(again.has_value());
    expect(again->toText() == dwa);
    const auto roznica = m->units() - again->units();
    expect(roznica > -100 && roznica < 100);
  }
  return 0;
}
