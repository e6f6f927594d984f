#include "bank_export/ElixirWriter.h"

#include "bank_export/OrderTitle.h"

namespace {

// A text field may hold neither the quote that closes it nor the line
// separator; control characters become blanks.
QString oczysc(const QString& tekst, QList<ZamianaZnaku>& zamiany) {
  QString wynik;
  wynik.reserve(tekst.size());
  for (const QChar c : tekst) {
    QString zamiennik;
    if (c == QLatin1Char('"')) {
      zamiennik = QStringLiteral("'");
    } else if (c == QLatin1Char('|')) {
      zamiennik = QStringLiteral("/");
    } else if (c.unicode() < 0x20 || c.unicode() == 0x7F) {
      zamiennik = QStringLiteral(" ");
    } else {
      wynik.append(c);
      continue;
    }
    wynik.append(zamiennik);
    const ZamianaZnaku z{QString(c), zamiennik};
    if (!zamiany.contains(z)) zamiany.append(z);
  }
  return wynik;
}

QString w_cudzyslowie(const QString& tekst) { return QLatin1Char('"') + tekst + QLatin1Char('"'); }

QString wiele_linii(const QStringList& linie, QList<ZamianaZnaku>& zamiany) {
  QStringList czyste;
  for (const QString& l : linie) czyste.append(oczysc(l, zamiany));
  return w_cudzyslowie(czyste.join(QLatin1Char('|')));
}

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

QString linia_zlecenia(const ZlecenieBankowe& z, const OpcjeElixir& opcje, QList<ZamianaZnaku>& zamiany) {
  const QStringList pola = {
      QStringLiteral("110"),
      z.dataWykonania.toString(QStringLiteral("yyyyMMdd")),
      QString::number(z.kwotaGrosze),
      numer_rozliczeniowy(z.platnik.rachunek),
      QStringLiteral("0"),
      w_cudzyslowie(cyfry_rachunku(z.platnik.rachunek)),
      w_cudzyslowie(cyfry_rachunku(z.odbiorca.rachunek)),
      wiele_linii(linie_nazwy_i_adresu(z.platnik), zamiany),
      wiele_linii(linie_nazwy_i_adresu(z.odbiorca), zamiany),
      QStringLiteral("0"),
      numer_rozliczeniowy(z.odbiorca.rachunek),
      wiele_linii(czesci_tytulu(z), zamiany),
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
  const PodzialZlecen podzial = sprawdz_zlecenia(zlecenia, kMaksKwotaElixir);
  WynikEksportu wynik;
  wynik.pominiete = podzial.pominiete;
  QString tekst;
  QList<ZamianaZnaku> zamiany;
  for (const ZlecenieBankowe& z : podzial.przyjete) tekst += linia_zlecenia(z, opcje, zamiany);
  const ZakodowanyTekst zakodowany = zakoduj(tekst, opcje.kodowanie);
  wynik.plik = zakodowany.bajty;
  wynik.zapisane = static_cast<int>(podzial.przyjete.size());
  for (const ZamianaZnaku& z : zakodowany.zamiany) {
    if (!zamiany.contains(z)) zamiany.append(z);
  }
  for (const ZamianaZnaku& z : zamiany) wynik.zamiany.append(opis_zamiany(z));
  return wynik;
}
