#include "printing/AfterPrint.h"

namespace {
std::function<void(int)>& po_wydruku() {
  static std::function<void(int)> f;
  return f;
}
}  // namespace

void zarejestruj_po_wydruku_dokumentu(std::function<void(int rodzaj)> f) { po_wydruku() = std::move(f); }

void po_wydruku_dokumentu(int rodzaj) {
  if (po_wydruku()) po_wydruku()(rodzaj);
}

void wyczysc_po_wydruku_dokumentu() { po_wydruku() = nullptr; }
