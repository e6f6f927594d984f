#include "bank_export/ElixirWriter.h"

#include "bank_export/ElixirCharacters.h"
#include "bank_export/OrderTitle.h"

namespace {

// Every text of the order held to the characters of the file; the checks
// and the cutting into lines then see the texts as they will be written.
PaymentOrder w_znakach_elixir(PaymentOrder z, QList<CharReplacement>& zamiany) {
  const auto czysc = [&zamiany](QString& t) { t = znaki_elixir(t, zamiany); };
  for (OrderParty* s : {&z.platnik, &z.odbiorca}) {
    czysc(s->nazwa);
    for (QString& a : s->adres) czysc(a);
  }
  for (QString& t : z.tytul) czysc(t);
  czysc(z.zus.identyfikator);
  czysc(z.zus.numerDecyzji);
  czysc(z.podatek.identyfikator);
  czysc(z.podatek.okres);
  czysc(z.podatek.symbolFormularza);
  czysc(z.podatek.identyfikacjaZobowiazania);
  czysc(z.mpp.nipDostawcy);
  czysc(z.mpp.numerFaktury);
  return z;
}

QString w_cudzyslowie(const QString& tekst) { return QLatin1Char('"') + tekst + QLatin1Char('"'); }

QString wiele_linii(const QStringList& linie) { return w_cudzyslowie(linie.join(QLatin1Char('|'))); }

QString klasyfikacja(OrderKind rodzaj, const ElixirOptions& opcje) {
  switch (rodzaj) {
    case OrderKind::Transfer: return opcje.klasyfikacjaPrzelewu;
    case OrderKind::ZusNrs:
    case OrderKind::ZusFunds: return opcje.klasyfikacjaZus;
    case OrderKind::Tax: return opcje.klasyfikacjaPodatku;
    case OrderKind::SplitPayment: return opcje.klasyfikacjaMpp;
  }
  return opcje.klasyfikacjaPrzelewu;
}

QString linia_zlecenia(const PaymentOrder& z, const ElixirOptions& opcje) {
  const QStringList pola = {
      QStringLiteral("110"),
      z.dataWykonania.toString(QStringLiteral("yyyyMMdd")),
      QString::number(z.kwotaGrosze),
      numer_rozliczeniowy(z.platnik.rachunek),
      QStringLiteral("0"),
      w_cudzyslowie(cyfry_rachunku(z.platnik.rachunek)),
      w_cudzyslowie(cyfry_rachunku(z.odbiorca.rachunek)),
      wiele_linii(linie_nazwy_i_adresu(z.platnik)),
      wiele_linii(linie_nazwy_i_adresu(z.odbiorca)),
      QStringLiteral("0"),
      numer_rozliczeniowy(z.odbiorca.rachunek),
      wiele_linii(czesci_tytulu(z)),
      QStringLiteral("\"\""),
      QStringLiteral("\"\""),
      w_cudzyslowie(klasyfikacja(z.rodzaj, opcje)),
      QStringLiteral("\"\""),
  };
  return pola.join(QLatin1Char(',')) + QStringLiteral("\r\n");
}

}  // namespace

QStringList linie_nazwy_i_adresu(const OrderParty& strona) {
  QStringList linie = podziel_tekst(strona.nazwa.simplified(), kDlugoscLiniiElixir);
  for (const QString& a : strona.adres) {
    const QString t = a.simplified();
    if (!t.isEmpty()) linie.append(t.left(kDlugoscLiniiElixir));
  }
  return linie.mid(0, kLiniiElixir);
}

ExportResult eksport_elixir(const QList<PaymentOrder>& zlecenia, const ElixirOptions& opcje) {
  QList<CharReplacement> zamiany;
  QList<PaymentOrder> czyste;
  for (const PaymentOrder& z : zlecenia) czyste.append(w_znakach_elixir(z, zamiany));
  const OrderCheck podzial = sprawdz_zlecenia(czyste, kMaksKwotaElixir);
  ExportResult wynik;
  wynik.pominiete = podzial.pominiete;
  QString tekst;
  for (const PaymentOrder& z : podzial.przyjete) tekst += linia_zlecenia(z, opcje);
  const EncodedText zakodowany = zakoduj(tekst, opcje.kodowanie);
  wynik.plik = zakodowany.bajty;
  wynik.zapisane = static_cast<int>(podzial.przyjete.size());
  for (const CharReplacement& z : zakodowany.zamiany) {
    if (!zamiany.contains(z)) zamiany.append(z);
  }
  for (const CharReplacement& z : zamiany) wynik.zamiany.append(opis_zamiany(z));
  return wynik;
}
