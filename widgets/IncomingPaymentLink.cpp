/*
 * Keeps one opener in a function-local static, created on first use; registering again replaces
 * it, and registering an empty function makes otworz_wplyw return false.
 */
#include "widgets/IncomingPaymentLink.h"

namespace ekrany {

namespace {
IncomingPaymentOpener& otwieracz() {
  static IncomingPaymentOpener o;
  return o;
}
}  // namespace

void zarejestruj_wplyw(IncomingPaymentOpener otworz) { otwieracz() = std::move(otworz); }

bool otworz_wplyw(const IncomingPaymentLink& zestawienie) {
  if (!otwieracz()) return false;
  otwieracz()(zestawienie);
  return true;
}

}  // namespace ekrany
