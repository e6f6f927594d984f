#include "register/ZusFundNames.h"

namespace {

struct Fundusz {
  const char* kod;
  const char* konto;
  const char* nazwa;
};

// The funds with their codes and the accounts of ZUS.
constexpr Fundusz kFundusze[] = {
    {"51", "83101010230000261395100000", "ZUS-Ubezpieczenie Społeczne"},
    {"52", "78101010230000261395200000", "ZUS-Ubezpieczenie Zdrowotne"},
    {"53", "73101010230000261395300000", "ZUS-FP i FGŚP"},
    {nullptr, "68101010230000261395400000", "ZUS-FEP"},
};

}  // namespace

QString nazwa_funduszu_zus(const QString& celkontozus) {
  // An account may be stored with blanks between its groups of digits.
  QString wartosc = celkontozus;
  wartosc.remove(QLatin1Char(' '));
  for (const Fundusz& f : kFundusze) {
    if ((f.kod && wartosc == QLatin1String(f.kod)) || wartosc == QLatin1String(f.konto)) {
      return QString::fromUtf8(f.nazwa);
    }
  }
  return {};
}
