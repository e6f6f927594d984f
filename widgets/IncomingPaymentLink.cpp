#include "widgets/IncomingPaymentLink.h"

namespace ekrany {

namespace {
OtwieraczWplywu& otwieracz() {
  static OtwieraczWplywu o;
  return o;
}
}  // namespace

void zarejestruj_wplyw(OtwieraczWplywu otworz) { otwieracz() = std::move(otworz); }

bool otworz_wplyw(const ZestawienieDlaWplywu& zestawienie) {
  if (!otwieracz()) return false;
  otwieracz()(zestawienie);
  return true;
}

}  // namespace ekrany
