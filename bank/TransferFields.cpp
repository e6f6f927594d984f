#include "bank/TransferFields.h"

#include "domain/Money.h"
#include "domain/TextUtils.h"

namespace {

qint32 id_z_tekstu(const QString& tekst) { return tekst.trimmed().toInt(); }

}  // namespace

QString ostrzezenia(const TransferFields& p) {
  QString msg;
  const struct {
    const QString& pole;
    const char* tekst;
  } kontrole[] = {
      {p.my_nazwa, "Brak Nazwy Wystawiającego"}, {p.my_adres, "Brak Adresu Wystawiającego"},
      {p.my_konto, "Brak Konta Wystawiającego"}, {p.dost_nazwa, "Brak Nazwy Odbiorcy"},
      {p.dost_adres, "Brak Adresu Odbiorcy"},    {p.dost_konto, "Brak Konta Odbiorcy"},
  };
  for (const auto& k : kontrole) {
    if (k.pole.isEmpty()) utylity().AddToMsg(msg, QString::fromUtf8(k.tekst));
  }
  return msg;
}

BankTransfer dokument_z_pol(const TransferFields& p, bool cykl) {
  BankTransfer d;
  d.my_nazwa = p.my_nazwa;
  d.my_adres = p.my_adres;
  d.my_konto = p.my_konto;
  d.dost_nazwa = p.dost_nazwa;
  d.dost_adres = p.dost_adres;
  d.dost_konto = p.dost_konto;
  d.tytulem = p.tytulem;
  d.tytulemcd = p.tytulemcd;
  d.kwota = p.kwota;
  d.data = data_z_tekstu(p.data);
  d.id_kontrah = id_z_tekstu(p.id_kontrah);
  d.id_my = id_z_tekstu(p.id_my);
  d.dost_lk = p.dost_lk;
  d.dost_bank = p.dost_bank;
  d.my_lk = p.my_lk;
  d.my_bank = p.my_bank;
  d.bufor = !cykl && p.uzyj_bufora ? DocumentState::WorkingCopy : DocumentState::Approved;
  if (p.mpp && !cykl) {
    d.mpp_vat = p.mpp_vat.trimmed();
    d.mpp_nip = p.mpp_nip.trimmed();
    d.mpp_faktura = p.mpp_faktura.trimmed();
  }
  return d;
}

PaymentOrder zlecenie_z_pol(const TransferFields& p) {
  const auto grosze = [](const QString& kwota) -> std::int64_t {
    const auto m = Money::parse(kwota);
    if (!m) return 0;
    return (m->units() + (m->units() >= 0 ? 50 : -50)) / 100;
  };
  PaymentOrder z;
  z.identyfikator = QStringLiteral("przelew z ekranu");
  z.platnik = {p.my_nazwa, p.my_adres.trimmed().isEmpty() ? QStringList() : QStringList{p.my_adres},
               p.my_lk + p.my_bank + p.my_konto};
  z.odbiorca = {p.dost_nazwa, p.dost_adres.trimmed().isEmpty() ? QStringList() : QStringList{p.dost_adres},
                p.dost_lk + p.dost_bank + p.dost_konto};
  z.kwotaGrosze = grosze(p.kwota);
  z.dataWykonania = data_z_tekstu(p.data);
  z.tytul = {p.tytulem, p.tytulemcd};
  if (p.mpp) {
    z.rodzaj = OrderKind::SplitPayment;
    z.mpp = {grosze(p.mpp_vat), p.mpp_nip.trimmed(), p.mpp_faktura.trimmed()};
  }
  return z;
}

TransferPrintText wydruk_z_pol(const TransferFields& p) {
  TransferPrintText w;
  w.dost_nazwa = p.dost_nazwa.trimmed();
  w.dost_adres = p.dost_adres.trimmed();
  w.dost_lk = p.dost_lk.trimmed();
  w.dost_bank_konto = p.dost_bank.trimmed() + p.dost_konto.trimmed();
  w.dost_nip = p.dost_nip.trimmed();
  w.my_nazwa = p.my_nazwa.trimmed();
  w.my_adres = p.my_adres.trimmed();
  if (p.tryb_wplaty == 1) {
    w.my_bank_konto = p.my_konto.trimmed();
  } else {
    w.my_lk = p.my_lk.trimmed();
    w.my_bank_konto = p.my_bank.trimmed() + p.my_konto.trimmed();
  }
  w.waluta = p.waluta.left(3).trimmed();
  w.tytulem = p.tytulem.trimmed();
  w.tytulemcd = p.tytulemcd.trimmed();
  w.kwota = p.kwota.trimmed();
  w.data = p.data.trimmed();
  return w;
}

TransferCharacters znaki_z_pol(const TransferFields& p) {
  TransferCharacters z;
  z.dost_nazwa = p.dost_nazwa;
  z.dost_adres = p.dost_adres;
  z.dost_lk = p.dost_lk;
  z.dost_bank = p.dost_bank;
  if (!p.dost_konto.trimmed().isEmpty()) z.dost_konto = p.dost_konto;
  z.my_nazwa = p.my_nazwa;
  z.my_adres = p.my_adres;
  // A cash deposit carries the amount in words on the payer's account row,
  // without the payer's bank.
  if (p.tryb_wplaty != 1) {
    z.my_lk = p.my_lk;
    z.my_bank = p.my_bank;
  }
  z.my_konto = p.my_konto.trimmed();
  z.tytulem = p.tytulem;
  z.tytulemcd = p.tytulemcd;
  z.znaki_waluty = p.waluta.left(3);
  z.kwota = p.kwota.trimmed();
  return z;
}
