// Any text as an account number: the split gives either three empty parts or
// 2 + 8 + 16 digits, and the grouping only adds blanks.
#include <QString>
#include <cstdint>
#include <cstdlib>

#include "domain/AccountRules.h"

namespace {
void expect(bool ok) {
  if (!ok) std::abort();
}
bool digits(const QString& s) {
  for (const QChar c : s) {
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
  }
  return true;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString tekst = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const AccountParts k = rozbij_konto(tekst);
  expect(k.dlugosc() == 0 || (k.lk.size() == 2 && k.bank.size() == 8 && k.rachunek.size() == 16));
  expect(digits(k.lk + k.bank + k.rachunek));
  const QString g = grupuj_konto(tekst);
  expect(g.size() >= tekst.size());
  expect(g.left(2) == tekst.left(2));
  QString bez = g;
  bez.remove(QLatin1Char(' '));
  QString oryginal = tekst;
  oryginal.remove(QLatin1Char(' '));
  expect(bez == oryginal);
  numer_banku_poprawny(tekst);
  return 0;
}
