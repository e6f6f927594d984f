#include <gtest/gtest.h>

#include "tests/bank_export/QtPrinting.h"

#include "bank_export/ElixirCharacters.h"
#include "bank_export/ElixirWriter.h"
#include "tests/bank_export/ElixirReader.h"
#include "tests/bank_export/SampleOrders.h"

namespace {

// The set of characters as PKO BP's published description of its import
// files lists it: letters, digits, the Polish letters, the space and
// / - ? : ( ) . , ' +   (the curly brackets it lists only as separators).
TEST(ZnakiElixir, OnlyTheListedCharactersPassTheRestAreChangedAndListed) {
  struct Przypadek {
    QString tekst;
    QString wynik;
    QStringList zamiany;
  };
  const QList<Przypadek> przypadki = {
      {QStringLiteral("Zażółć gęślą jaźń ZAŻÓŁĆ 0-9 (a/b) +x, y.z: 'q'?"),
       QStringLiteral("Zażółć gęślą jaźń ZAŻÓŁĆ 0-9 (a/b) +x, y.z: 'q'?"),
       {}},
      {QStringLiteral("A&B \"Pod Lipą\""), QStringLiteral("A+B 'Pod Lipą'"), {"&", "\""}},
      {QStringLiteral("FV_1;2|3"), QStringLiteral("FV-1,2/3"), {"_", ";", "|"}},
      {QStringLiteral("Café Müller"), QStringLiteral("Cafe Muller"), {"é", "ü"}},
      {QStringLiteral("„cytat” – koniec"), QStringLiteral("'cytat' - koniec"), {"„", "”", "–"}},
      {QStringLiteral("50% za #12"), QStringLiteral("50 proc. za nr 12"), {"%", "#"}},
      {QStringLiteral("e-mail: a@b.pl"), QStringLiteral("e-mail: a(at)b.pl"), {"@"}},
      {QStringLiteral("tab\there"), QStringLiteral("tab here"), {"\t"}},
      {QStringLiteral("znak \U0001F600"), QStringLiteral("znak ?"), {"\U0001F600"}},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.tekst.toStdString());
    QList<CharReplacement> zamiany;
    const QString wynik = znaki_elixir(p.tekst, zamiany);
    EXPECT_EQ(wynik, p.wynik);
    for (const QChar c : wynik) EXPECT_TRUE(znak_elixir(c)) << QString(c).toStdString();
    QStringList znaki;
    for (const CharReplacement& z : zamiany) znaki << z.znak;
    EXPECT_EQ(znaki, p.zamiany);
  }
}

// A replacement that lengthens a text is made before the title is cut into
// its 35-character parts, so the parts still hold 35 at most.
TEST(ZnakiElixir, ChangedTextsAreCutAfterTheChange) {
  PaymentOrder z = probki::przelew();
  z.tytul = {QString(33, QLatin1Char('a')) + QStringLiteral("%b")};
  const ExportResult wynik = eksport_elixir({z}, {FileEncoding::Utf8});
  ASSERT_EQ(wynik.zapisane, 1);
  const auto linie = linie_pliku_elixir(QString::fromUtf8(wynik.plik));
  ASSERT_TRUE(linie && linie->size() == 1);
  const QStringList czesci = czytaj_linie_elixir(linie->first())->at(11).linie();
  EXPECT_EQ(czesci,
            (QStringList{QString(33, QLatin1Char('a')) + QStringLiteral(" p"), QStringLiteral("roc.b")}));
  EXPECT_EQ(wynik.zamiany, QStringList{"Znak „%” zapisano jako „ proc.”"});
}

}  // namespace
