#include "printing/AfterPrint.h"

#include <map>

namespace {
std::map<RodzajDokumentu, std::function<void()>>& zapisy() {
  static std::map<RodzajDokumentu, std::function<void()>> m;
  return m;
}
std::function<void(int, int)>& usuwanie() {
  static std::function<void(int, int)> f;
  return f;
}
}  // namespace

void zarejestruj_zapis_po_wydruku(RodzajDokumentu JakiDokument, std::function<void()> zapisz) {
  zapisy()[JakiDokument] = std::move(zapisz);
}

void zarejestruj_usun_z_bufora(std::function<void(int, int)> usun) { usuwanie() = std::move(usun); }

bool zapisz_po_wydruku(RodzajDokumentu JakiDokument) {
  const auto it = zapisy().find(JakiDokument);
  if (it == zapisy().end() || !it->second) return false;
  it->second();
  return true;
}

bool usun_z_bufora(int nr_id, int rodzaj) {
  if (!usuwanie()) return false;
  usuwanie()(nr_id, rodzaj);
  return true;
}

void wyczysc_czynnosci_po_wydruku() {
  zapisy().clear();
  usuwanie() = nullptr;
}
