#include <gtest/gtest.h>

#include "contractors/ContractorListFilter.h"

namespace {

using W = ContractorRecord::WierszListy;

TEST(ContractorListFilter, TypedTextIsLiteralAndCaseBlind) {
  struct Przypadek {
    QString wartosc;
    QString tekst;
    bool ciag;
    bool pasuje;
  };
  const std::vector<Przypadek> przypadki{
      {"ŁÓDŹ SP. Z O.O.", "łódź", false, true},
      {"łódź sp. z o.o.", "ŁÓDŹ SP", false, true},
      {"Hurtownia Łódzka", "łódz", false, false},
      {"Hurtownia Łódzka", "łódz", true, true},
      {"Zażółć gęślą", "ŻÓŁĆ GĘŚ", true, true},
      {"100% Zdrowia", "100%", false, true},
      {"1000 Drobiazgów", "100%", false, false},
      {"A_B", "a_b", false, true},
      {"AXB", "a_b", false, false},
      {"ab*c", "AB*", false, true},
      {"abc", "ab*", false, false},
      {"abc", "a?c", false, false},
      {"O'Brien", "o'b", false, true},
      {"[x]", "[", false, true},
      {"Kowalski", "", false, true},
      {"", "", true, true},
      {"", "a", true, false},
  };
  for (const Przypadek& p : przypadki) {
    EXPECT_EQ(pasuje(p.wartosc, p.tekst, p.ciag), p.pasuje)
        << p.wartosc.toStdString() << " / " << p.tekst.toStdString() << " ciag=" << p.ciag;
  }
}

QStringList nazwy(const ListaKontrahentow& l, const std::vector<int>& wybrane) {
  QStringList out;
  for (int i : wybrane) out << l.wiersz(i).nazwa;
  return out;
}

TEST(ContractorListFilter, OrdersChoicesAndRowsAddedLater) {
  ListaKontrahentow l({
      {1, "Z", "Zakopane", "", "", 0, 0},
      {2, "L2", "łódź", "", "", 1, 0},
      {3, "L1", "Lublin", "", "", 0, 1},
      {4, "L3", "Łomża", "", "", 1, 0},
      {5, "M", "Mielec", "", "", 0, 0},
      {6, "A", "abc", "", "", 0, 0},
      {7, "A", "ABC", "", "", 0, 1},
  });
  Sito s;
  s.porzadek = Sito::Porzadek::Nazwa;
  // Polish order (ł after l, ó after o), case aside; equal names keep the
  // order of id1.
  EXPECT_EQ(nazwy(l, l.wybierz(s)),
            (QStringList{"abc", "ABC", "Lublin", "Łomża", "łódź", "Mielec", "Zakopane"}));
  s.porzadek = Sito::Porzadek::Skrot;
  EXPECT_EQ(nazwy(l, l.wybierz(s)),
            (QStringList{"abc", "ABC", "Lublin", "łódź", "Łomża", "Mielec", "Zakopane"}));
  s.porzadek = Sito::Porzadek::Id;
  s.wybor = Sito::Wybor::Urzedy;
  EXPECT_EQ(nazwy(l, l.wybierz(s)), (QStringList{"łódź", "Łomża"}));
  s.wybor = Sito::Wybor::Pracownicy;
  EXPECT_EQ(nazwy(l, l.wybierz(s)), (QStringList{"Lublin", "ABC"}));

  // A row added or renamed later takes its place in both orders.
  l.dodaj({8, "B", "Łańcut", "", "", 0, 0});
  l.zmien(0, {1, "0", "Abakus", "", "", 0, 0});
  s = {};
  s.porzadek = Sito::Porzadek::Nazwa;
  EXPECT_EQ(nazwy(l, l.wybierz(s)),
            (QStringList{"Abakus", "abc", "ABC", "Lublin", "Łańcut", "Łomża", "łódź", "Mielec"}));
  s.porzadek = Sito::Porzadek::Skrot;
  s.kolumna = Sito::Kolumna::Nazwa;
  s.tekst = "Ł";
  EXPECT_EQ(nazwy(l, l.wybierz(s)), (QStringList{"Łańcut", "łódź", "Łomża"}));
}

}  // namespace

namespace {

TEST(ContractorListFilter, ANipIsFoundHoweverWritten) {
  ListaKontrahentow l({
      {1, "A", "Alfa", "856-734-62-15", "", 0, 0},
      {2, "B", "Beta", "PL5261040828", "", 0, 0},
      {3, "C", "Gamma", "8567346215", "", 0, 0},
      {4, "D", "Delta", "", "", 0, 0},
  });
  Sito s;
  s.kolumna = Sito::Kolumna::Nip;
  const struct {
    const char* tekst;
    bool ciag;
    QStringList nazwy;
  } przypadki[] = {
      {"8567346215", false, {"Alfa", "Gamma"}},
      {"856-734", false, {"Alfa", "Gamma"}},
      {"PL 856 734 62 15", false, {"Alfa", "Gamma"}},
      {"526-104", false, {"Beta"}},
      {"10408", true, {"Beta"}},
      {"734-62", true, {"Alfa", "Gamma"}},
      {"734-62", false, {}},
  };
  for (const auto& p : przypadki) {
    s.tekst = QString::fromUtf8(p.tekst);
    s.ciag = p.ciag;
    QStringList wynik;
    for (int i : l.wybierz(s)) wynik << l.wiersz(i).nazwa;
    EXPECT_EQ(wynik, p.nazwy) << p.tekst;
  }
}

}  // namespace
