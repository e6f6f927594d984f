#include "contractors/ContractorChoice.h"

#include "contractors/ContractorState.h"

DaneKontrahenta& bufor_wyboru(int tryb) {
  switch (tryb) {
    case 4: return stan_kontrahentow().wybrany_platnik_zus;
    case 6: return stan_kontrahentow().wybrany_urzad;
    case 7: return stan_kontrahentow().wybrany_platnik_us;
    default: return stan_kontrahentow().wybrany_kontrahent;
  }
}

int najdluzsza_nazwa(int tryb) { return tryb == 4 || tryb == 6 || tryb == 7 ? 54 : 100; }

namespace {
std::function<void(int, qint32)>& krok_wyboru() {
  static std::function<void(int, qint32)> krok;
  return krok;
}
}  // namespace

void przy_wyborze_kontrahenta(std::function<void(int tryb, qint32 id)> krok) {
  krok_wyboru() = std::move(krok);
}

void przekaz_wybrany(int tryb, const WybranaKarta& karta) {
  const qint32 id1 = karta.id1.trimmed().toInt();
  if (krok_wyboru()) krok_wyboru()(tryb, id1);

  DaneKontrahenta& b = bufor_wyboru(tryb);
  b.nazwa = karta.nazwa.trimmed().left(najdluzsza_nazwa(tryb));
  b.numerdomu = karta.numerdomu.trimmed();
  b.rachunek = karta.rachunek.trimmed();
  b.ulica = karta.ulica.trimmed();
  b.miejscowosc = karta.miejscowosc.trimmed();
  b.numermieszk = karta.numermieszk.trimmed();
  b.lk = karta.lk.trimmed();
  b.nr_banku = karta.nr_banku.trimmed();
  b.pesel = karta.pesel.trimmed();
  b.regon = karta.regon.trimmed();
  b.nip = karta.nip.trimmed();
  b.nrs = karta.nrs.trimmed();
  b.kod = karta.kod;
  b.id1 = id1;
  if (&b == &stan_kontrahentow().wybrany_kontrahent) b.aukcja = karta.aukcja;
}
