#include "contractors/ContractorChoice.h"

#include "core/AppState.h"

DaneKontrahenta& bufor_wyboru(int tryb) {
  switch (tryb) {
    case 4: return stan().wybrany_platnik_zus;
    case 6: return stan().wybrany_urzad;
    case 7: return stan().wybrany_platnik_us;
    default: return stan().wybrany_kontrahent;
  }
}

int najdluzsza_nazwa(int tryb) { return tryb == 4 || tryb == 6 || tryb == 7 ? 54 : 100; }

void przekaz_wybrany(int tryb, const WybranaKarta& karta) {
  const qint32 id1 = karta.id1.trimmed().toInt();
  DaneDokumentu& dokument = stan().bufor_dokumentu;
  if (tryb == 2) dokument.id_my = id1;
  if ((tryb == 1 || tryb == 11 || tryb == 14 || tryb == 20) && dokument.id_kontrah != 0) {
    dokument.id_kontrah = id1;
  }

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
  b.kod = karta.kod;
  b.id1 = id1;
  if (&b == &stan().wybrany_kontrahent) b.aukcja = karta.aukcja;
}
