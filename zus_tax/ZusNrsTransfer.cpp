#include "zus_tax/ZusNrsTransfer.h"

#include "bank/TransferFields.h"
#include "domain/DateText.h"
#include "printing/PrintState.h"
#include "zus_tax/ZusBuffer.h"

PolaPrzelewu przelew_na_nrs(const DaneZus& d, TrybWplaty tryb, const QString& data) {
  PolaPrzelewu p;
  p.dost_nazwa = kOdbiorcaZus;
  p.dost_lk = d.rachkontozus.left(2);
  p.dost_bank = d.rachkontozus.mid(2, 8);
  p.dost_konto = d.rachkontozus.mid(10);
  p.my_nazwa = d.nazwaplatnik;
  p.my_adres = d.nazwacdplatnik;
  p.my_lk = d.lkplatnik;
  p.my_bank = d.bankplatnik;
  p.my_konto = d.rachunekplatnik;
  p.tytulem = d.tytul;
  p.kwota = d.kwota;
  p.data = data;
  p.waluta = QStringLiteral("PLN");
  p.tryb_wplaty = tryb == TrybWplaty::Wplata ? 1 : 0;
  return p;
}

void przygotuj_wydruk_na_nrs(const DaneZus& d, TrybWplaty tryb, bool drukuj_date, const QString& data,
                             bool w_kratkach) {
  StanWydruku& s = stan_wydruku();
  const PolaPrzelewu p = przelew_na_nrs(d, tryb, data);
  s.zus_jako_przelew = true;
  s.BuforWydruku = wydruk_z_pol(p);
  s.znaki_przelewu = znaki_z_pol(p);
  s.tryb_wplaty_bank = tryb;
  s.DrukujDate = drukuj_date;
  s.DataDoWydruku = drukuj_date ? data_z_tekstu(data) : QDate();
  s.FlagaKratek = w_kratkach ? 1 : 0;
}
