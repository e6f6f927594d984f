#include <gtest/gtest.h>
#include <QSqlField>
#include <QSqlRecord>

#include "collective/CollectiveOrderPrint.h"
#include "collective/StatementPrint.h"
#include "core/AppState.h"
#include "printing/Form1.h"
#include "printing/PrintingClasses.h"
#include "printing/RecordingSurface.h"
#include "tests/support/ProgramFolderFixture.h"

namespace {

constexpr double kKrok = 2.8;
constexpr int kKolorLini = 0x0000C0;

// The text steps of a drawing, with the page each stands on.
struct Napis {
  DrawCall krok;
  int strona;
};

std::vector<Napis> napisy(const std::vector<DrawCall>& kroki) {
  std::vector<Napis> wynik;
  int strona = 0;
  for (const DrawCall& k : kroki) {
    if (k.kind == DrawCall::Kind::NewPage) ++strona;
    if (k.kind == DrawCall::Kind::Text) wynik.push_back({k, strona});
  }
  return wynik;
}

// The first text step that reads `tekst` (spaces included); fails when none.
const DrawCall* napis(const std::vector<DrawCall>& kroki, const QString& tekst) {
  for (const DrawCall& k : kroki) {
    if (k.kind == DrawCall::Kind::Text && k.text == tekst) return &k;
  }
  ADD_FAILURE() << "no text \"" << tekst.toStdString() << "\"";
  return nullptr;
}

std::vector<const DrawCall*> kroki_rodzaju(const std::vector<DrawCall>& kroki, DrawCall::Kind rodzaj) {
  std::vector<const DrawCall*> w;
  for (const DrawCall& k : kroki) {
    if (k.kind == rodzaj) w.push_back(&k);
  }
  return w;
}

Kopia kopia(double x, double y, bool ostatnia = false) {
  Kopia k;
  k.rozX = x;
  k.rozY = y;
  k.ostatnia = ostatnia;
  k.PodgladCzyWydruk = 1;
  k.KolorLini = kKolorLini;
  k.KolorTekstu = 0;
  return k;
}

class CollectiveOrderPrintTest : public ProgramFolderTest {
 protected:
  // `ile` ticked rows of 1,00 each, with the total as the screen shows it.
  void pozycje(int ile) {
    NaglowekZbiorczego& n = stan().zbiorczy_naglowek;
    n.liczba = static_cast<qint16>(ile);
    n.lk = "12";
    n.nr_banku = "34567890";
    n.rachunek = "1111222233334444";
    n.data = QDate(2023, 3, 31);
    n.suma = QStringLiteral("%1,00").arg(ile);
    stan().zbiorcze_pozycje.assign(static_cast<std::size_t>(ile) + 1, {});
    for (int i = 0; i < ile; ++i) stan().zbiorcze_pozycje[static_cast<std::size_t>(i)] = {"1,00", "K"};
  }

  RecordingSurface drukarka;
};

TEST_F(CollectiveOrderPrintTest, OneCopyWithItsHeaderLinesTotalAndSignature) {
  pozycje(2);
  stan().zbiorcze_pozycje[1].kwota.clear();  // a ticked row without an amount
  clsWydrukZbiorowka::DrukujZbiorowka(kopia(20, 0), drukarka);
  const auto& k = drukarka.calls();

  const struct {
    QString tekst;
    double x, y;
    double rozmiar;
    bool gruba;
    int kolor;
  } oczekiwane[] = {
      {"ZBIORCZE POLECENIE", 21, 2 * kKrok, 7, true, kKolorLini},
      {"A", 80, 2 * kKrok, 10, true, kKolorLini},
      {"PRZELEWÓW z dn. ", 21, 4 * kKrok, 7, true, kKolorLini},
      {"31.03.2023", 45, 4 * kKrok, 7, true, 0},
      {"Prosimy o wykonanie", 21, 6 * kKrok, 7, false, kKolorLini},
      {"załączonych poleceń", 21, 7 * kKrok, 7, false, kKolorLini},
      {"przelewów sztuk : ", 21, 8 * kKrok, 7, false, kKolorLini},
      {"2", 45, 8 * kKrok, 7, false, 0},
      {"z naszego rachunku bankowego Nr.", 21, 9 * kKrok, 7, false, kKolorLini},
      {"12 34567890 1111222233334444", 21, 10 * kKrok, 8, true, 0},
      {"                1,00", 40, 13 * kKrok + 1.5, 8, true, 0},
      {"   1", 22, 13 * kKrok + 1.5, 8, false, kKolorLini},
      {"                    ", 40, 14 * kKrok + 1.5, 8, true, 0},
      {"   2", 22, 14 * kKrok + 1.5, 8, false, kKolorLini},
      {"RAZEM : ", 25, 18 * kKrok, 8, true, kKolorLini},
      {"                2,00", 40, 18 * kKrok, 8, true, 0},
      {QString(43, '.'), 21, 50 * kKrok, 7, true, kKolorLini},
      {"           (pieczęć i podpisy)             ", 21, 51 * kKrok, 7, true, kKolorLini},
  };
  for (const auto& o : oczekiwane) {
    SCOPED_TRACE(o.tekst.toStdString());
    const DrawCall* c = napis(k, o.tekst);
    if (!c) continue;
    EXPECT_DOUBLE_EQ(c->x1, o.x);
    EXPECT_DOUBLE_EQ(c->y1, o.y);
    EXPECT_EQ(c->fontSize, o.rozmiar);
    EXPECT_EQ(c->fontBold, o.gruba);
    EXPECT_EQ(c->color, o.kolor);
    EXPECT_EQ(c->fontName, o.rozmiar == 8 || o.tekst.startsWith('.') || o.tekst.startsWith(' ')
                               ? "Courier new CE"
                               : "Arial CE");
  }

  // One dashed cut line left of the first copy.
  const auto linie = kroki_rodzaju(k, DrawCall::Kind::Line);
  ASSERT_EQ(linie.size(), 1u);
  EXPECT_TRUE(linie[0]->dashed);
  EXPECT_EQ(linie[0]->width, 1);
  EXPECT_DOUBLE_EQ(linie[0]->x1, 15);
  EXPECT_DOUBLE_EQ(linie[0]->y1, 0);
  EXPECT_DOUBLE_EQ(linie[0]->x2, 15);
  EXPECT_DOUBLE_EQ(linie[0]->y2, 53 * kKrok);
}

TEST_F(CollectiveOrderPrintTest, TheLastCopyIsMarkedDAndCutOnBothSides) {
  pozycje(1);
  clsWydrukZbiorowka::DrukujZbiorowka(kopia(90, 0, true), drukarka);
  EXPECT_TRUE(napis(drukarka.calls(), "D"));
  const auto linie = kroki_rodzaju(drukarka.calls(), DrawCall::Kind::Line);
  ASSERT_EQ(linie.size(), 2u);
  EXPECT_DOUBLE_EQ(linie[0]->x1, 85);
  EXPECT_DOUBLE_EQ(linie[1]->x1, 154);
}

// The signature line stays at line 50 up to 30 rows and moves below the
// rows after that.
TEST_F(CollectiveOrderPrintTest, ManyRowsMoveTheSignatureLine) {
  const struct {
    int wierszy;
    int linia;
  } przypadki[] = {{30, 50}, {31, 51}, {45, 65}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.wierszy);
    drukarka.clear();
    pozycje(p.wierszy);
    clsWydrukZbiorowka::DrukujZbiorowka(kopia(20, 0), drukarka);
    const DrawCall* kropki = napis(drukarka.calls(), QString(43, '.'));
    ASSERT_TRUE(kropki);
    EXPECT_DOUBLE_EQ(kropki->y1, p.linia * kKrok);
    const DrawCall* ostatni = napis(drukarka.calls(), QStringLiteral("%1").arg(p.wierszy, 4));
    ASSERT_TRUE(ostatni);
    EXPECT_DOUBLE_EQ(ostatni->y1, (12 + p.wierszy) * kKrok + 1.5);
    EXPECT_DOUBLE_EQ(napis(drukarka.calls(), "RAZEM : ")->y1, (16 + p.wierszy) * kKrok);
  }
}

// ---------------------------------------------------------------- statement

QSqlRecord wiersz(const QDate& data, const QString& kontrahent, const QString& wyplata,
                  const QString& wplata) {
  QSqlRecord r;
  r.append(QSqlField("Data", QMetaType(QMetaType::QDate)));
  for (const char* n : {"kontrahent", "KwotaWyplata", "KwotaWplata"}) {
    r.append(QSqlField(n, QMetaType(QMetaType::QString)));
  }
  r.setValue("Data", data);
  r.setValue("kontrahent", kontrahent);
  r.setValue("KwotaWyplata", wyplata);
  r.setValue("KwotaWplata", wplata);
  return r;
}

class StatementPrintTest : public ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    NaglowekZestawienia& n = stan().naglowek_zestawienia;
    n.lk = "12";
    n.nr_banku = "34567890";
    n.rachunek = "1111222233334444";
    n.data_od = QDate(2023, 3, 1);
    n.data_do = QDate(2023, 3, 31);
    n.nazwa = "Firma";
    n.nazwa_cd = "Kraków Długa 5";
    n.saldo_poczatkowe = "100,00";
    n.czy_saldo_poczatkowe = -1;
    n.suma_obciazen = "30,00";
    n.suma_wplywow = "50,00";
  }

  // The texts drawn at the x of a column, in drawing order.
  QStringList kolumna(double x) const {
    QStringList t;
    for (const DrawCall& k : drukarka.calls()) {
      if (k.kind == DrawCall::Kind::Text && qAbs(k.x1 - x) < 1e-9) t << k.text.trimmed();
    }
    return t;
  }

  RecordingSurface drukarka{210, 280};
};

TEST_F(StatementPrintTest, HeaderRowsRunningBalanceAndTotals) {
  stan().zestaw_roboczy = {wiersz(QDate(2023, 3, 5), QString(60, 'K'), "30,00", "-"),
                           wiersz(QDate(2023, 3, 8), "Klient", "-", "50,00")};
  clsWydrukZbiorowkaWplywy::DrukujZbiorowka(kopia(20, 0), drukarka);
  const auto& k = drukarka.calls();

  const struct {
    QString tekst;
    double x, y;
    double rozmiar;
    bool gruba;
    int kolor;
  } oczekiwane[] = {
      {"RAPORT - OPERACJE NA KONTACH", 21, 2 * kKrok, 12, true, kKolorLini},
      {"w okresie od: 01.03.2023 do: 31.03.2023", 100, 2 * kKrok, 10, true, kKolorLini},
      {"Dla Konta: ", 21, 7 * kKrok, 7, true, kKolorLini},
      {"12 34567890 1111222233334444", 45, 7 * kKrok, 9, true, 0},
      {"Firma:       Firma Kraków Długa 5", 21, 9 * kKrok, 9, false, 0},
      {"SALDO POCZĄTKOWE: 100,00", 140, 12 * kKrok, 9, true, 0},
      {"LP", 17, 15 * kKrok, 9, true, 0},
      {"WYPŁATY", 112, 15 * kKrok, 9, true, 0},
      {"SALDO", 177, 15 * kKrok, 9, true, 0},
      {"1", 17, 18 * kKrok, 7, false, 0},
      {"05.03.2023", 24, 18 * kKrok, 7, false, 0},
      {QString(44, 'K'), 41, 18 * kKrok, 8, false, 0},
      {"             30,00", 105, 18 * kKrok, 8, false, 0},
      {"                 -", 140, 18 * kKrok, 8, false, 0},
      {"             70,00", 166, 18 * kKrok, 8, false, 0},
      {"2", 17, 21 * kKrok, 7, false, 0},
      {"            120,00", 166, 21 * kKrok, 8, false, 0},
      {"SUMA : ", 60, 24 * kKrok, 12, false, 0},
      {"             30,00", 105, 24 * kKrok, 8, true, 0},
      {"               50,00", 136, 24 * kKrok, 8, true, 0},
      {"            120,00", 166, 24 * kKrok, 8, true, 0},
  };
  for (const auto& o : oczekiwane) {
    SCOPED_TRACE(o.tekst.toStdString());
    const DrawCall* c = nullptr;
    for (const DrawCall& d : k) {
      if (d.kind == DrawCall::Kind::Text && d.text == o.tekst && qAbs(d.y1 - o.y) < 1e-9) c = &d;
    }
    ASSERT_TRUE(c);
    EXPECT_DOUBLE_EQ(c->x1, o.x);
    EXPECT_EQ(c->fontSize, o.rozmiar);
    EXPECT_EQ(c->fontBold, o.gruba);
    EXPECT_EQ(c->color, o.kolor);
  }

  // The rules of the header and the two rows: seven columns, and the
  // totals row ruled under the amounts only.
  const auto linie = kroki_rodzaju(k, DrawCall::Kind::Line);
  ASSERT_EQ(linie.size(), 2u + 7 + 2 * 8 + 5);
  EXPECT_DOUBLE_EQ(linie.back()->x1, 105);
  EXPECT_DOUBLE_EQ(linie.back()->x2, 200);
  EXPECT_DOUBLE_EQ(linie.back()->y2, 26 * kKrok);
  for (const DrawCall* l : linie) EXPECT_EQ(l->color, 0);
}

TEST_F(StatementPrintTest, WithoutStartingBalanceTheBalanceColumnStaysEmpty) {
  stan().naglowek_zestawienia.czy_saldo_poczatkowe = 0;
  stan().zestaw_roboczy = {wiersz(QDate(2023, 3, 5), "Dostawca", "30,00", "-")};
  clsWydrukZbiorowkaWplywy::DrukujZbiorowka(kopia(20, 0), drukarka);
  EXPECT_TRUE(napis(drukarka.calls(), "SALDO POCZĄTKOWE: 100,00"));
  EXPECT_EQ(kolumna(166), QStringList());
  EXPECT_TRUE(napis(drukarka.calls(), "SUMA : "));
}

TEST_F(StatementPrintTest, WithoutRowsOnlyTheHeaderIsPrinted) {
  stan().zestaw_roboczy.clear();
  clsWydrukZbiorowkaWplywy::DrukujZbiorowka(kopia(20, 0), drukarka);
  const auto teksty = napisy(drukarka.calls());
  EXPECT_EQ(teksty.size(), 12u);
  EXPECT_EQ(teksty.back().krok.text, "SALDO");
  EXPECT_EQ(kroki_rodzaju(drukarka.calls(), DrawCall::Kind::Line).size(), 9u);
}

// The printer breaks the page below nine tenths of its height, the preview
// below 250 mm; every page repeats the header and rows go on numbered.
TEST_F(StatementPrintTest, LongStatementsBreakIntoPagesWithTheHeaderRepeated) {
  QList<QSqlRecord> wiersze;
  for (int i = 0; i < 40; ++i) wiersze << wiersz(QDate(2023, 3, 1 + i % 28), "K", "1,00", "-");
  stan().zestaw_roboczy = wiersze;

  clsWydrukZbiorowkaWplywy::DrukujZbiorowka(kopia(20, 0), drukarka);
  const auto teksty = napisy(drukarka.calls());
  int ostatni_na_1 = 0;
  const DrawCall* pierwszy_na_2 = nullptr;
  int naglowkow_na_2 = 0;
  for (const Napis& n : teksty) {
    if (n.krok.x1 == 17 && n.krok.fontSize == 7) {
      if (n.strona == 0) ostatni_na_1 = n.krok.text.toInt();
      if (n.strona == 1 && !pierwszy_na_2) pierwszy_na_2 = &n.krok;
    }
    if (n.strona == 1 && n.krok.text == "RAPORT - OPERACJE NA KONTACH") ++naglowkow_na_2;
  }
  EXPECT_EQ(kroki_rodzaju(drukarka.calls(), DrawCall::Kind::NewPage).size(), 1u);
  EXPECT_EQ(naglowkow_na_2, 1);
  // 280 mm of usable height: the page ends once a row passed 252 mm.
  EXPECT_EQ(ostatni_na_1, 25);
  ASSERT_TRUE(pierwszy_na_2);
  EXPECT_EQ(pierwszy_na_2->text, "26");
  EXPECT_DOUBLE_EQ(pierwszy_na_2->y1, 18 * kKrok);
  EXPECT_TRUE(napis(drukarka.calls(), "             60,00"));

  // The preview adds its pages.
  Form1& podglad = Form1::zaladuj();
  podglad.nowy_przebieg();
  Kopia k = kopia(20, 0);
  k.PodgladCzyWydruk = 0;
  clsWydrukZbiorowkaWplywy::DrukujZbiorowka(k, drukarka);
  ASSERT_EQ(podglad.liczba_stron(), 2);
  EXPECT_EQ(stan().NrStronyPodgladu, 1);
  const auto druga = napisy(podglad.strona(1).surface().calls());
  ASSERT_FALSE(druga.empty());
  EXPECT_EQ(druga.front().krok.text, "RAPORT - OPERACJE NA KONTACH");
  EXPECT_EQ(druga.front().krok.color, 0);
  delete Form1::zaladowany();
}

}  // namespace
