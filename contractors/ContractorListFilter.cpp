#include "contractors/ContractorListFilter.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>
#include <numeric>

#include "core/TaxIdentifiers.h"

namespace {

// Names sort as a Polish reader expects ("Łódź" after "Lublin", before
// "Łomża" and "Mielec"), letter case aside.
const QCollator& kolator() {
  static const QCollator k = [] {
    QCollator c(QLocale(QLocale::Polish, QLocale::Poland));
    c.setCaseSensitivity(Qt::CaseInsensitive);
    return c;
  }();
  return k;
}

bool zawiera(const QString& wartosc, const QString& tekst, bool ciag) {
  return ciag ? wartosc.contains(tekst) : wartosc.startsWith(tekst);
}

}  // namespace

bool pasuje(const QString& wartosc, const QString& tekst, bool ciag) {
  return zawiera(wartosc.toCaseFolded(), tekst.toCaseFolded(), ciag);
}

ListaKontrahentow::Pozycja ListaKontrahentow::pozycja(const Wiersz& w) {
  return {w, w.skrot.toCaseFolded(), w.nazwa.toCaseFolded(), normalizuj_identyfikator(w.nip).toCaseFolded(),
          w.miejscowosc.toCaseFolded()};
}

ListaKontrahentow::ListaKontrahentow(const QList<Wiersz>& wiersze) {
  pozycje_.reserve(size_t(wiersze.size()));
  for (const Wiersz& w : wiersze) pozycje_.push_back(pozycja(w));

  // One sort key a text, then sorting compares bytes only.
  const auto posortuj = [this](std::vector<int>& porzadek, QString Wiersz::*pole) {
    std::vector<QCollatorSortKey> klucze;
    klucze.reserve(pozycje_.size());
    for (const Pozycja& p : pozycje_) klucze.push_back(kolator().sortKey(p.w.*pole));
    porzadek.resize(pozycje_.size());
    std::iota(porzadek.begin(), porzadek.end(), 0);
    std::stable_sort(porzadek.begin(), porzadek.end(),
                     [&klucze](int a, int b) { return klucze[size_t(a)].compare(klucze[size_t(b)]) < 0; });
  };
  posortuj(wg_skrotu_, &Wiersz::skrot);
  posortuj(wg_nazwy_, &Wiersz::nazwa);
}

void ListaKontrahentow::wstaw_do_porzadkow(int i) {
  const auto wstaw = [this, i](std::vector<int>& porzadek, QString Wiersz::*pole) {
    const QString& tekst = pozycje_[size_t(i)].w.*pole;
    const auto miejsce =
        std::lower_bound(porzadek.begin(), porzadek.end(), i, [this, pole, &tekst](int inny, int nowy) {
          const int r = kolator().compare(pozycje_[size_t(inny)].w.*pole, tekst);
          return r < 0 || (r == 0 && inny < nowy);
        });
    porzadek.insert(miejsce, i);
  };
  wstaw(wg_skrotu_, &Wiersz::skrot);
  wstaw(wg_nazwy_, &Wiersz::nazwa);
}

void ListaKontrahentow::usun_z_porzadkow(int i) {
  for (std::vector<int>* porzadek : {&wg_skrotu_, &wg_nazwy_}) std::erase(*porzadek, i);
}

int ListaKontrahentow::dodaj(const Wiersz& w) {
  pozycje_.push_back(pozycja(w));
  const int i = rozmiar() - 1;
  wstaw_do_porzadkow(i);
  return i;
}

void ListaKontrahentow::zmien(int i, const Wiersz& w) {
  usun_z_porzadkow(i);
  pozycje_[size_t(i)] = pozycja(w);
  wstaw_do_porzadkow(i);
}

std::vector<int> ListaKontrahentow::wybierz(const Sito& s) const {
  const QString tekst = s.tekst.toCaseFolded();
  // A NIP is found however it was written or is typed: "856-734", "PL856 734".
  const QString nip = normalizuj_identyfikator(s.tekst).toCaseFolded();
  const auto przepuszcza = [&](const Pozycja& p) {
    if (s.wybor == Sito::Wybor::Urzedy && p.w.klienturzad != 1) return false;
    if (s.wybor == Sito::Wybor::Pracownicy && p.w.czypracownik != 1) return false;
    if (!s.kolumna) return true;
    switch (*s.kolumna) {
      case Sito::Kolumna::Nazwa: return zawiera(p.nazwa, tekst, s.ciag);
      case Sito::Kolumna::Skrot: return zawiera(p.skrot, tekst, s.ciag);
      case Sito::Kolumna::Nip: return zawiera(p.nip, nip, s.ciag);
      case Sito::Kolumna::Miasto: return zawiera(p.miasto, tekst, s.ciag);
    }
    return true;
  };

  std::vector<int> wynik;
  const auto dodaj_jesli = [&](int i) {
    if (przepuszcza(pozycje_[size_t(i)])) wynik.push_back(i);
  };
  switch (s.porzadek) {
    case Sito::Porzadek::Skrot: std::for_each(wg_skrotu_.begin(), wg_skrotu_.end(), dodaj_jesli); break;
    case Sito::Porzadek::Nazwa: std::for_each(wg_nazwy_.begin(), wg_nazwy_.end(), dodaj_jesli); break;
    case Sito::Porzadek::Id:
      for (int i = 0; i < rozmiar(); ++i) dodaj_jesli(i);
      break;
  }
  return wynik;
}
