/*
 * Exports sample orders with eksport_elixir and reads the bytes back through the test reader, so
 * the checks see fields and not raw text. Most cases change one sample from probki, export it
 * alone and pick a field by position. Others look at the counters and lists of ExportResult:
 * orders written, orders left out with their reasons, and characters replaced.
 */
#include <gtest/gtest.h>

#include "tests/bank_export/QtPrinting.h"

#include "bank_export/ElixirWriter.h"
#include "tests/bank_export/ElixirReader.h"
#include "tests/bank_export/SampleOrders.h"

namespace {

// Failures here are recorded without stopping the calling test, which then gets an empty list. A
// test that goes through fields by index should therefore check the size first.
QList<PoleElixir> jedyna_linia(const ExportResult& wynik) {
  const auto linie = linie_pliku_elixir(QString::fromUtf8(wynik.plik));
  EXPECT_TRUE(linie.has_value()) << "every line ends in CR LF";
  if (!linie || linie->size() != 1) {
    ADD_FAILURE() << "one line expected";
    return {};
  }
  const auto pola = czytaj_linie_elixir(linie->first());
  EXPECT_TRUE(pola.has_value()) << linie->first().toStdString();
  return pola.value_or(QList<PoleElixir>());
}

// The tests decode the file with QString::fromUtf8, so it has to be written as UTF-8.
ElixirOptions utf8() {
  ElixirOptions o;
  o.kodowanie = FileEncoding::Utf8;
  return o;
}

// One sample order with the fields its line must read back as; nazwa only labels a failure.
struct Przypadek {
  const char* nazwa;
  PaymentOrder zlecenie;
  QList<PoleElixir> pola;
};

// The bars separate the lines inside one quoted field: name first, then the address lines.
const PoleElixir kPlatnik = tekst(QStringLiteral("Firma Łódź Sp. z o.o.|ul. Piotrkowska 1|90-001 Łódź"));
const PoleElixir kRachunekPlatnika = tekst(QStringLiteral("60102010260000042270201111"));
const PoleElixir kPuste = tekst(QString());

// Builds the sixteen expected fields; the parameters are the ones that differ between the samples,
// the rest is the same for them all. Counted from 0, as the tests index them, 2 is the amount in
// grosze, 8 the recipient, 11 the title and 14 the classification. Each bank's sort code is digits
// 3 to 10 of its account: 60102010260000042270201111 gives 10201026.
QList<PoleElixir> pola(const QString& kwota, const QString& rachunekOdbiorcy, const QString& odbiorca,
                       const QString& bankOdbiorcy, const QString& tytul, const QString& klasyfikacja) {
  return {liczba(QStringLiteral("110")),
          liczba(QStringLiteral("20261216")),
          liczba(kwota),
          liczba(QStringLiteral("10201026")),
          liczba(QStringLiteral("0")),
          kRachunekPlatnika,
          tekst(rachunekOdbiorcy),
          kPlatnik,
          tekst(odbiorca),
          liczba(QStringLiteral("0")),
          liczba(bankOdbiorcy),
          tekst(tytul),
          kPuste,
          kPuste,
          tekst(klasyfikacja),
          kPuste};
}

TEST(EksportElixir, EveryKindOfOrderReadsBackFieldByField) {
  // Titles are cut by length alone, even inside a value. In the split payment
  // "/VAT/230,00/IDC/1234563218/INV/" takes 31 characters, so only "FV 1" fits before the bar at
  // 35 and the invoice number goes on in the next part. The ZUS title ends with a bar, which
  // leaves its fourth part empty.
  const QList<Przypadek> przypadki = {
      {"przelew", probki::przelew(),
       pola(QStringLiteral("123456"), QStringLiteral("46114020040000350200000001"),
            QStringLiteral("Hurtownia Żółw|ul. Długa 5|00-950 Warszawa"), QStringLiteral("11402004"),
            QStringLiteral("Faktura FV 12/2026 za usługi"), QStringLiteral("51"))},
      {"ZUS na rachunek składkowy", probki::zus_nrs(),
       pola(QStringLiteral("173298"), QStringLiteral("21124000010000000000000001"),
            QStringLiteral("Zakład Ubezpieczeń Społecznych"), QStringLiteral("12400001"),
            QStringLiteral("Składki 11/2026"), QStringLiteral("51"))},
      {"ZUS na rachunki funduszy", probki::zus_fundusze(),
       pola(QStringLiteral("50000"), QStringLiteral("83101010230000261395100000"), QStringLiteral("ZUS"),
            QStringLiteral("10101023"), QStringLiteral("5252248481|R012345678|S20261101|"),
            QStringLiteral("51"))},
      {"podatek", probki::podatek(),
       pola(QStringLiteral("987600"), QStringLiteral("75105000861000009012345678"),
            QStringLiteral("Urząd Skarbowy Łódź-Bałuty"), QStringLiteral("10500086"),
            QStringLiteral("/TI/N5252248481/OKR/26M11/SFP/VAT7"), QStringLiteral("71"))},
      {"płatność podzielona", probki::podzielona_platnosc(),
       pola(QStringLiteral("123000"), QStringLiteral("46114020040000350200000001"),
            QStringLiteral("Hurtownia Żółw|ul. Długa 5|00-950 Warszawa"), QStringLiteral("11402004"),
            QStringLiteral("/VAT/230,00/IDC/1234563218/INV/FV 1|/12/2026/TXT/zapłata"),
            QStringLiteral("53"))},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    const ExportResult wynik = eksport_elixir({p.zlecenie}, utf8());
    EXPECT_EQ(wynik.zapisane, 1);
    EXPECT_TRUE(wynik.pominiete.isEmpty());
    EXPECT_TRUE(wynik.zamiany.isEmpty());
    const QList<PoleElixir> przeczytane = jedyna_linia(wynik);
    // Stops the case before the loop indexes fields that were not read.
    ASSERT_EQ(przeczytane.size(), p.pola.size());
    for (qsizetype i = 0; i < p.pola.size(); ++i) {
      EXPECT_EQ(przeczytane[i].tekst, p.pola[i].tekst) << "pole " << i + 1;
      // The quotes are part of the format, so a right text with missing or needless quotes must
      // fail too.
      EXPECT_EQ(przeczytane[i].wCudzyslowie, p.pola[i].wCudzyslowie) << "pole " << i + 1;
    }
  }
}

TEST(EksportElixir, SeveralOrdersOneLineEachInTheirOrder) {
  const ExportResult wynik =
      eksport_elixir({probki::przelew(), probki::podatek(), probki::podzielona_platnosc()}, utf8());
  const auto linie = linie_pliku_elixir(QString::fromUtf8(wynik.plik));
  ASSERT_TRUE(linie.has_value());
  ASSERT_EQ(linie->size(), 3);
  // One telling field for each line proves the order: the transfer's amount, then the
  // classification of the tax order and of the split payment.
  EXPECT_EQ(czytaj_linie_elixir(linie->at(0))->at(2).tekst, "123456");
  EXPECT_EQ(czytaj_linie_elixir(linie->at(1))->at(14).tekst, "71");
  EXPECT_EQ(czytaj_linie_elixir(linie->at(2))->at(14).tekst, "53");
}

TEST(EksportElixir, ClassificationCodesAreOptions) {
  ElixirOptions opcje = utf8();
  // The two codes are the reverse of those the samples get without these settings (53 for a split
  // payment, 51 for ZUS), so a writer that ignored the options would fail.
  opcje.klasyfikacjaMpp = QStringLiteral("51");
  opcje.klasyfikacjaZus = QStringLiteral("53");
  EXPECT_EQ(jedyna_linia(eksport_elixir({probki::podzielona_platnosc()}, opcje)).at(14).tekst, "51");
  EXPECT_EQ(jedyna_linia(eksport_elixir({probki::zus_fundusze()}, opcje)).at(14).tekst, "53");
}

TEST(EksportElixir, TitleGoesInPartsOf35Characters) {
  struct Dlugi {
    int znakow;
    QList<int> czesci;  // lengths; empty: left out
  };
  // The lengths lie on both sides of the limits: 35 fills one part and 36 opens a second, 140
  // fills all four (4 x 35) and 141 is one too many, so the whole order is left out and the title
  // is not shortened.
  for (const Dlugi& d :
       QList<Dlugi>{{35, {35}}, {36, {35, 1}}, {100, {35, 35, 30}}, {140, {35, 35, 35, 35}}, {141, {}}}) {
    SCOPED_TRACE(d.znakow);
    PaymentOrder z = probki::przelew();
    QString tytul;
    // The letters repeat every 26 characters and the parts every 35, so the parts begin with
    // different letters (a, j, s, b) and a lost or swapped part shows up when they are joined.
    for (int i = 0; i < d.znakow; ++i) tytul.append(QChar(u'a' + i % 26));
    z.tytul = {tytul};
    const ExportResult wynik = eksport_elixir({z}, utf8());
    if (d.czesci.isEmpty()) {
      EXPECT_EQ(wynik.zapisane, 0);
      ASSERT_EQ(wynik.pominiete.size(), 1);
      EXPECT_EQ(wynik.pominiete[0].powody, QStringList{"tytuł nie mieści się w 4 częściach po 35 znaków"});
      EXPECT_TRUE(wynik.plik.isEmpty());
      continue;
    }
    const QStringList czesci = jedyna_linia(wynik).at(11).linie();
    QList<int> dlugosci;
    for (const QString& c : czesci) dlugosci.append(static_cast<int>(c.size()));
    EXPECT_EQ(dlugosci, d.czesci);
    EXPECT_EQ(czesci.join(QString()), tytul) << "the parts joined give the title back";
  }
}

TEST(EksportElixir, NamesAndAddressesAreCutToFourLinesOf35) {
  PaymentOrder z = probki::przelew();
  const QString nazwa = QStringLiteral("Przedsiębiorstwo Handlowo-Usługowe „Żuraw” Spółka Jawna");
  z.odbiorca.nazwa = nazwa;
  z.odbiorca.adres = {QStringLiteral("ul. Generała Władysława Andersa 123 lok. 45"), QString(),
                      QStringLiteral("00-159 Warszawa"), QStringLiteral("Polska")};
  // The name's first 35 characters end with the space before the quote, and the rest makes a
  // second line. The street is cut after "123" and " lok. 45" is lost, not carried over. The empty
  // address line takes no place, so the postcode is the fourth line and "Polska" no longer fits.
  // Unlike a title, a long name or address does not stop the order.
  const QStringList linie = jedyna_linia(eksport_elixir({z}, utf8())).at(8).linie();
  // The typographic quotes are outside the file's characters: apostrophes.
  EXPECT_EQ(linie, (QStringList{nazwa.left(35), QStringLiteral("'Żuraw' Spółka Jawna"),
                                QStringLiteral("ul. Generała Władysława Andersa 123"),
                                QStringLiteral("00-159 Warszawa")}));
}

// Both characters have a meaning in the file: a quote would end the field early and a bar would
// read as a new line of it. The name holds two quotes, yet the list names that change once.
TEST(EksportElixir, QuotesAndBarsInTextsAreReplacedAndListed) {
  PaymentOrder z = probki::przelew();
  z.odbiorca.nazwa = QStringLiteral("Sklep \"Pod Lipą\"");
  z.tytul = {QStringLiteral("FV 1|2")};
  const ExportResult wynik = eksport_elixir({z}, utf8());
  const QList<PoleElixir> pola = jedyna_linia(wynik);
  ASSERT_EQ(pola.size(), 16);
  EXPECT_EQ(pola[8].linie().first(), "Sklep 'Pod Lipą'");
  EXPECT_EQ(pola[11].tekst, "FV 1/2");
  EXPECT_EQ(wynik.zamiany, (QStringList{"Znak „\"” zapisano jako „'”", "Znak „|” zapisano jako „/”"}));
}

TEST(EksportElixir, FaultyOrderIsLeftOutWithItsReasonsTheOthersWritten) {
  // The faulty order stands between two good ones, so the test also shows that writing goes on
  // after it. It has three faults at once because every reason must be reported; opis() puts the
  // identifier in front and joins the reasons with semicolons.
  PaymentOrder zly = probki::przelew();
  zly.identyfikator = QStringLiteral("P/7");
  zly.odbiorca.rachunek = QStringLiteral("47114020040000350200000001");  // one check digit off
  zly.kwotaGrosze = 0;
  zly.tytul.clear();
  const ExportResult wynik = eksport_elixir({probki::przelew(), zly, probki::podatek()}, utf8());
  EXPECT_EQ(wynik.zapisane, 2);
  EXPECT_EQ(linie_pliku_elixir(QString::fromUtf8(wynik.plik))->size(), 2);
  ASSERT_EQ(wynik.pominiete.size(), 1);
  EXPECT_EQ(wynik.pominiete[0].opis(),
            "P/7: nieprawidłowy numer rachunku odbiorcy (wymagane 26 cyfr z poprawną sumą kontrolną); "
            "kwota musi być większa od zera; brak tytułu płatności");
}

TEST(EksportElixir, AmountAboveFifteenDigitsIsLeftOut) {
  PaymentOrder z = probki::przelew();
  // The limit itself must still be written; one grosz more leaves the order out.
  z.kwotaGrosze = kMaksKwotaElixir;
  EXPECT_EQ(eksport_elixir({z}, utf8()).zapisane, 1);
  z.kwotaGrosze = kMaksKwotaElixir + 1;
  const ExportResult wynik = eksport_elixir({z}, utf8());
  EXPECT_EQ(wynik.zapisane, 0);
  ASSERT_EQ(wynik.pominiete.size(), 1);
  EXPECT_EQ(wynik.pominiete[0].powody,
            QStringList{"kwota przekracza 9999999999999,99 zł, najwięcej ile mieści format pliku"});
}

}  // namespace
