#include "bank_export/ElixirWriter.h"

#include "bank_export/ElixirCharacters.h"
#include "bank_export/OrderTitle.h"

namespace {

// Every text of the order held to the characters of the file; the checks
// and the cutting into lines then see the texts as they will be written.
ZlecenieBankowe w_znakach_elixir(ZlecenieBankowe z, QList<ZamianaZnaku>& zamiany) {
  const auto czysc = [&zamiany](QString& t) { t = znaki_elixir(t, zamiany); };
  for (StronaZlecenia* s : {&z.platnik, &z.odbiorca}) {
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

QString klasyfikacja(RodzajZlecenia rodzaj, const OpcjeElixir& opcje) {
  switch (rodzaj) {
    case RodzajZlecenia::Przelew: return opcje.klasyfikacjaPrzelewu;
    case RodzajZlecenia::ZusNrs:
    case RodzajZlecenia::ZusFundusze: return opcje.klasyfikacjaZus;
    case RodzajZlecenia::Podatek: return opcje.klasyfikacjaPodatku;
    case RodzajZlecenia::PodzielonaPlatnosc: return opcje.klasyfikacjaMpp;
  }
  return opcje.klasyfikacjaPrzelewu;
}

QString linia_zlecenia(const ZlecenieBankowe& z, const OpcjeElixir& opcje) {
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

QStringList linie_nazwy_i_adresu(const StronaZlecenia& strona) {
  QStringList linie = podziel_tekst(strona.nazwa.simplified(), kDlugoscLiniiElixir);
  for (const QString& a : strona.adres) {
    const QString t = a.simplified();
    if (!t.isEmpty()) linie.append(t.left(kDlugoscLiniiElixir));
  }
  return linie.mid(0, kLiniiElixir);
}

WynikEksportu eksport_elixir(const QList<ZlecenieBankowe>& zlecenia, const OpcjeElixir& opcje) {
  QList<ZamianaZnaku> zamiany;
  QList<ZlecenieBankowe> czyste;
  for (const ZlecenieBankowe& z : zlecenia) czyste.append(w_znakach_elixir(z, zamiany));
  const PodzialZlecen podzial = sprawdz_zlecenia(czyste, kMaksKwotaElixir);
  WynikEksportu wynik;
  wynik.pominiete = podzial.pominiete;
  QString tekst;
  for (const ZlecenieBankowe& z : podzial.przyjete) tekst += linia_zlecenia(z, opcje);
  const ZakodowanyTekst zakodowany = zakoduj(tekst, opcje.kodowanie);
  wynik.plik = zakodowany.bajty;
  wynik.zapisane = static_cast<int>(podzial.przyjete.size());
  for (const ZamianaZnaku& z : zakodowany.zamiany) {
    if (!zamiany.contains(z)) zamiany.append(z);
  }
  for (const ZamianaZnaku& z : zamiany) wynik.zamiany.append(opis_zamiany(z));
  return wynik;
}
