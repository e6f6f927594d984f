/*
 * Checks how the collective transfer order and the account statement are laid out, by comparing
 * recorded draw calls with expected texts, places, fonts and rules in millimetres. The order is
 * read from the shared stan_zbiorczego(), which pozycje fills before a copy is drawn, while the
 * statement takes its header and records from the PrintJob it is given. The layout tests draw on a
 * RecordingSurface, which keeps its calls until clear(), so the tests that loop over cases clear
 * it before each run. Two more tests send the job through the dispatcher to a CUPS-PDF queue, read
 * the words back from the PDF, and skip themselves when there is no such queue.
 */
#include <gtest/gtest.h>
#include <QDateTime>
#include <QPageLayout>
#include <QSqlField>
#include <QSqlRecord>

#include "collective/CollectiveOrderPrint.h"
#include "collective/CollectiveState.h"
#include "collective/Registration.h"
#include "collective/StatementPrint.h"
#include "domain/AppError.h"
#include "printing/Dispatcher.h"
#include "printing/PrintPlan.h"
#include "printing/PrintPreviewWindow.h"
#include "printing/PrintJob.h"
#include "printing/PrintingClasses.h"
#include "printing/RecordingSurface.h"
#include "printing/SystemPrintService.h"
#include "tests/support/CupsPdfQueue.h"
#include "tests/support/DrawnTexts.h"
#include "tests/support/ProgramFolderFixture.h"

namespace {

constexpr double kKrok = 2.8;
// Differs from the 0 that kopia sets as KolorTekstu, so the checks can tell the order's fixed
// wording from the data filled in.
constexpr int kKolorLini = 0x0000C0;

// The pointers lead into `kroki`, which must outlive the result and stay unchanged while it is
// used. Drawing order is kept, so front and back are the first and last drawn.
std::vector<const DrawCall*> kroki_rodzaju(const std::vector<DrawCall>& kroki, DrawCall::Kind rodzaj) {
  std::vector<const DrawCall*> w;
  for (const DrawCall& k : kroki) {
    if (k.kind == rodzaj) w.push_back(&k);
  }
  return w;
}

const QString A = QStringLiteral("Arial CE");
const QString C = QStringLiteral("Courier new CE");

// A text where a layout table puts it.
struct Oczekiwany {
  QString tekst;
  // Millimetres on the page with the offset of the copy already added: a title 1 mm into a copy at
  // 20 is expected at 21.
  double x, y;
  QString czcionka;
  double rozmiar;
  bool gruba;
  int kolor;
};

// Each text is drawn at its place with its font and colour.
void sprawdz_napisy(const std::vector<DrawCall>& kroki, const std::vector<Oczekiwany>& oczekiwane) {
  for (const Oczekiwany& o : oczekiwane) {
    SCOPED_TRACE(o.tekst.toStdString());
    // The search goes by text and line only and x is checked afterwards, so a text shifted
    // sideways is reported with both positions and not as missing. If a text stands twice on one
    // line, the first one drawn is taken.
    const auto c = std::find_if(kroki.begin(), kroki.end(), [&o](const DrawCall& k) {
      return k.kind == DrawCall::Kind::Text && k.text == o.tekst && qAbs(k.y1 - o.y) < 1e-9;
    });
    // A fatal assertion leaves just this helper: the texts after it go unchecked, while the
    // calling test carries on.
    ASSERT_NE(c, kroki.end());
    EXPECT_DOUBLE_EQ(c->x1, o.x);
    EXPECT_EQ(c->fontName, o.czcionka);
    EXPECT_EQ(c->fontSize, o.rozmiar);
    EXPECT_EQ(c->fontBold, o.gruba);
    EXPECT_EQ(c->color, o.kolor);
  }
}

// The offsets x and y are added to the layout's own coordinates. PodgladCzyWydruk 1 sends the
// drawing to the surface passed in; a test that wants the preview has to set it to 0.
PrintCopy kopia(double x, double y, bool ostatnia = false) {
  PrintCopy k;
  k.rozX = x;
  k.rozY = y;
  k.ostatnia = ostatnia;
  k.PodgladCzyWydruk = 1;
  k.KolorLini = kKolorLini;
  k.KolorTekstu = 0;
  return k;
}

// Prints the job through the dispatcher on the CUPS-PDF queue; the words of
// the PDF that holds the marker, and the printable area of the page in
// points.
std::vector<PdfWord> drukuj_na_kolejce(const PrintJob& zadanie, const KolejkaPdf& kolejka, const QString& znacznik,
                                       QRectF& obszar) {
  zarejestruj_ekrany_zbiorcze();
  SystemPrintService usluga;
  PrintPass przebieg;
  // The pass holds a bare pointer to the service, so the service has to live until the job is
  // sent; its printer is also asked for the page layout afterwards.
  przebieg.cel = &usluga;
  przebieg.drukarka = kolejka.nazwa;
  przebieg.kopie = "1";
  const QDateTime start = QDateTime::currentDateTime().addSecs(-1);
  // On failure `obszar` keeps the caller's value, so callers check that the words are not empty
  // before they use it.
  if (!wyslij_do_wydruku(1, przebieg, zadanie)) return {};
  obszar = usluga.drukarka().pageLayout().paintRect(QPageLayout::Point);
  return czekaj_na_pdf(kolejka, start, znacznik);
}

constexpr const char* kBezKolejki =
    "No CUPS-PDF printer queue: run scripts/cups_pdf.sh as root (make test does it)";

// The order itself sits in shared state, not in the fixture. A test calls pozycje first and
// changes single rows or header fields after it, because pozycje overwrites them.
class CollectiveOrderPrintTest : public ProgramFolderTest {
 protected:
  // `ile` ticked rows of 1,00 each, with the total as the screen shows it.
  void pozycje(int ile) {
    CollectiveHeader& n = stan_zbiorczego().zbiorczy_naglowek;
    n.liczba = static_cast<qint16>(ile);
    n.lk = "12";
    n.nr_banku = "34567890";
    n.rachunek = "1111222233334444";
    n.data = QDate(2023, 3, 31);
    // The total is ready-made text that fits rows of 1,00: three rows give "3,00". The print shows
    // it as it is, so a test may replace it without touching the rows.
    n.suma = QStringLiteral("%1,00").arg(ile);
    // One element more than there are ticked rows, the last one left empty. Since assign drops the
    // old rows, a later call with fewer rows leaves none behind.
    stan_zbiorczego().zbiorcze_pozycje.assign(static_cast<std::size_t>(ile) + 1, {});
    for (int i = 0; i < ile; ++i)
      stan_zbiorczego().zbiorcze_pozycje[static_cast<std::size_t>(i)] = {"1,00", "K"};
  }

  RecordingSurface drukarka;
  PrintJob zadanie;
};

TEST_F(CollectiveOrderPrintTest, OneCopyWithItsHeaderLinesTotalAndSignature) {
  pozycje(2);
  stan_zbiorczego().zbiorcze_pozycje[1].kwota.clear();  // a ticked row without an amount
  CollectiveOrderPrint::DrukujZbiorowka(kopia(20, 0), drukarka);
  const auto& k = drukarka.calls();

  const int L = kKolorLini;
  // The row whose amount was cleared keeps its line and number and gets 20 blanks. RAZEM still
  // says 2,00, because the total is the header's text and is not added up from the rows.
  sprawdz_napisy(k, {
                        {"ZBIORCZE POLECENIE", 21, 2 * kKrok, A, 7, true, L},
                        {"A", 80, 2 * kKrok, A, 10, true, L},
                        {"PRZELEWÓW z dn. ", 21, 4 * kKrok, A, 7, true, L},
                        {"31.03.2023", 45, 4 * kKrok, A, 7, true, 0},
                        {"Prosimy o wykonanie", 21, 6 * kKrok, A, 7, false, L},
                        {"załączonych poleceń", 21, 7 * kKrok, A, 7, false, L},
                        {"przelewów sztuk : ", 21, 8 * kKrok, A, 7, false, L},
                        {"2", 45, 8 * kKrok, A, 7, false, 0},
                        {"z naszego rachunku bankowego Nr.", 21, 9 * kKrok, A, 7, false, L},
                        {"12 34567890 1111222233334444", 21, 10 * kKrok, C, 8, true, 0},
                        {"                1,00", 40, 13 * kKrok + 1.5, C, 8, true, 0},
                        {"   1", 22, 13 * kKrok + 1.5, C, 8, false, L},
                        {"                    ", 40, 14 * kKrok + 1.5, C, 8, true, 0},
                        {"   2", 22, 14 * kKrok + 1.5, C, 8, false, L},
                        {"RAZEM : ", 25, 18 * kKrok, C, 8, true, L},
                        {"                2,00", 40, 18 * kKrok, C, 8, true, 0},
                        {QString(43, '.'), 21, 50 * kKrok, C, 7, true, L},
                        {"           (pieczęć i podpisy)             ", 21, 51 * kKrok, C, 7, true, L},
                    });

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

// Every line names its recipient, cut so that it never reaches the amount.
TEST_F(CollectiveOrderPrintTest, EveryLineNamesItsRecipientWithinItsRoom) {
  pozycje(2);
  stan_zbiorczego().zbiorcze_pozycje[1].kontrahent = "Przedsiębiorstwo Handlowo-Usługowe Kowalski i Synowie";
  CollectiveOrderPrint::DrukujZbiorowka(kopia(20, 0), drukarka);
  std::vector<const DrawCall*> nazwy;
  for (const DrawCall& c : drukarka.calls()) {
    // Names stand 9.5 mm into the copy, 20 + 9.5 = 29.5, and that x alone picks them out of the
    // calls.
    if (c.kind == DrawCall::Kind::Text && qAbs(c.x1 - 29.5) < 1e-9) nazwy.push_back(&c);
  }
  ASSERT_EQ(nazwy.size(), 2u);
  EXPECT_EQ(nazwy[0]->text, "K");
  EXPECT_DOUBLE_EQ(nazwy[0]->y1, 13 * kKrok + 1.5);
  EXPECT_TRUE(nazwy[1]->text.startsWith("Przedsiębiorstwo"));
  EXPECT_LT(nazwy[1]->text.size(), stan_zbiorczego().zbiorcze_pozycje[1].kontrahent.size());
  // TextWidth measures with the font set on the surface, and after the drawing that is whatever
  // was used last, so the font of the name is put back first.
  drukarka.FontName = nazwy[1]->fontName;
  drukarka.FontSize = nazwy[1]->fontSize;
  drukarka.FontBold = false;
  EXPECT_LE(drukarka.TextWidth(nazwy[1]->text), 23);
}

// The first copy is marked A and has a cut line on its left only; the last one gets a second line
// on its right. At x 90 the two stand at 90 - 5 = 85 and 90 + 64 = 154.
TEST_F(CollectiveOrderPrintTest, TheLastCopyIsMarkedDAndCutOnBothSides) {
  pozycje(1);
  CollectiveOrderPrint::DrukujZbiorowka(kopia(90, 0, true), drukarka);
  EXPECT_TRUE(napis(drukarka.calls(), "D"));
  const auto linie = kroki_rodzaju(drukarka.calls(), DrawCall::Kind::Line);
  ASSERT_EQ(linie.size(), 2u);
  EXPECT_DOUBLE_EQ(linie[0]->x1, 85);
  EXPECT_DOUBLE_EQ(linie[1]->x1, 154);
}

// The signature line stays at line 50 up to 30 rows and moves below the
// rows after that.
TEST_F(CollectiveOrderPrintTest, ManyRowsMoveTheSignatureLine) {
  // With r rows the signature stands on the greater of 50 and r + 20: 30 rows give 50, 31 give 51
  // and 45 give 65.
  const struct {
    int wierszy;
    int linia;
  } przypadki[] = {{30, 50}, {31, 51}, {45, 65}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.wierszy);
    // Calls pile up on the surface, so without this the search below could find the dots of an
    // earlier case.
    drukarka.clear();
    pozycje(p.wierszy);
    CollectiveOrderPrint::DrukujZbiorowka(kopia(20, 0), drukarka);
    const DrawCall* kropki = napis(drukarka.calls(), QString(43, '.'));
    ASSERT_TRUE(kropki);
    EXPECT_DOUBLE_EQ(kropki->y1, p.linia * kKrok);
    const DrawCall* ostatni = napis(drukarka.calls(), QStringLiteral("%1").arg(p.wierszy, 4));
    ASSERT_TRUE(ostatni);
    EXPECT_DOUBLE_EQ(ostatni->y1, (12 + p.wierszy) * kKrok + 1.5);
    EXPECT_DOUBLE_EQ(napis(drukarka.calls(), "RAZEM : ")->y1, (16 + p.wierszy) * kKrok);
  }
}

// An order longer than a page goes on over further pages: each page carries
// both copies with the header and its own lines, the total closes the last
// page, and nothing is drawn below the sheet.
TEST_F(CollectiveOrderPrintTest, ALongOrderGoesOnOverPagesWithBothCopies) {
  zarejestruj_ekrany_zbiorcze();
  pozycje(150);
  const PrintPlan plan = plan_wydruku(DocumentKind::Collective, ini());
  // 150 rows need three pages, and two copies on each make six steps.
  ASSERT_EQ(plan.kopie.size(), 6u);
  for (const PrintPlan::Step& krok : plan.kopie) {
    // The plan is const, so the flag is set on a duplicate, which keeps the offsets and the
    // last-copy mark planned for this step.
    PrintCopy k = krok.kopia;
    k.PodgladCzyWydruk = 1;
    klasa_wydruku(krok.klasa)(zadanie, k, drukarka);
  }
  EXPECT_EQ(kroki_rodzaju(drukarka.calls(), DrawCall::Kind::NewPage).size(), 2u);
  int tytulow[3] = {}, razem = 0, dalej = 0;
  std::vector<double> wiersz71;
  for (const Napis& n : napisy(drukarka.calls())) {
    // 297 mm is the height of an A4 sheet.
    EXPECT_LT(n.krok.y1, 297) << n.krok.text.toStdString();
    if (n.krok.text == "ZBIORCZE POLECENIE") ++tytulow[n.strona];
    if (n.krok.text == "RAZEM : ") {
      ++razem;
      EXPECT_EQ(n.strona, 2);
    }
    if (n.krok.text == QStringLiteral("c.d. na następnej stronie")) ++dalej;
    // Row 71 opens the second page, so 70 rows fit on the first. The numbering goes on, while the
    // lines start again at 13.
    if (n.krok.text == "  71") {
      EXPECT_EQ(n.strona, 1);
      EXPECT_DOUBLE_EQ(n.krok.y1, 13 * kKrok + 1.5);
      wiersz71.push_back(n.krok.x1);
    }
  }
  EXPECT_EQ(tytulow[0], 2);
  EXPECT_EQ(tytulow[1], 2);
  EXPECT_EQ(tytulow[2], 2);
  EXPECT_EQ(razem, 2);
  // The note stands on the two pages that are continued, once in each copy: 2 x 2 = 4.
  EXPECT_EQ(dalej, 4);
  EXPECT_EQ(wiersz71, (std::vector<double>{22, 92}));
}

// ---------------------------------------------------------------- statement

QSqlRecord wiersz(const QDate& data, const QString& kontrahent, const QString& wyplata,
                  const QString& wplata) {
  // Builds a record with the fields the statement print reads. Amounts are text, and "-" stands
  // for no amount on that side.
  QSqlRecord r;
  r.append(QSqlField("Data", QMetaType(QMetaType::QDate)));
  for (const char* n : {"kontrahent", "KwotaWyplata", "KwotaWplata"}) {
    r.append(QSqlField(n, QMetaType(QMetaType::QString)));
  }
  // Setting a value by name has no effect on a field the record lacks, so the fields are appended
  // first.
  r.setValue("Data", data);
  r.setValue("kontrahent", kontrahent);
  r.setValue("KwotaWyplata", wyplata);
  r.setValue("KwotaWplata", wplata);
  return r;
}

// The header sums fit the two rows used in several tests, 30,00 out and 50,00 in. The whole
// statement is in the fixture's own job, so a test may change it freely without affecting the next
// one.
class StatementPrintTest : public ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    StatementHeader& n = zadanie.statementHeader;
    n.lk = "12";
    n.nr_banku = "34567890";
    n.rachunek = "1111222233334444";
    n.data_od = QDate(2023, 3, 1);
    n.data_do = QDate(2023, 3, 31);
    n.nazwa = "Firma";
    n.nazwa_cd = "Kraków Długa 5";
    n.saldo_poczatkowe = "100,00";
    // -1 makes the starting balance count; with 0 it is left out and the balance starts from 0,00.
    n.czy_saldo_poczatkowe = -1;
    n.suma_obciazen = "30,00";
    n.suma_wplywow = "50,00";
  }

  // The texts drawn at the x of a column, in drawing order.
  QStringList kolumna(double x) const {
    QStringList t;
    for (const DrawCall& k : drukarka.calls()) {
      // Amounts are padded with blanks for alignment, so they are trimmed to compare as plain
      // figures.
      if (k.kind == DrawCall::Kind::Text && qAbs(k.x1 - x) < 1e-9) t << k.text.trimmed();
    }
    return t;
  }

  // The height matters: the printed page breaks at nine tenths of it, 252 mm.
  RecordingSurface drukarka{210, 280};
  PrintJob zadanie;
};

TEST_F(StatementPrintTest, HeaderRowsRunningBalanceAndTotals) {
  // The recipient of 60 letters is expected cut to 44. The balance runs 100,00 - 30,00 = 70,00,
  // then + 50,00 = 120,00. Rows are three lines apart, on 18 and 21, which puts SUMA on 24.
  zadanie.rows = {wiersz(QDate(2023, 3, 5), QString(60, 'K'), "30,00", "-"),
                                   wiersz(QDate(2023, 3, 8), "Klient", "-", "50,00")};
  StatementPrint::DrukujZbiorowka(zadanie, kopia(20, 0), drukarka);
  const auto& k = drukarka.calls();

  const int L = kKolorLini;
  sprawdz_napisy(k, {
                        {"RAPORT - OPERACJE NA KONTACH", 21, 2 * kKrok, A, 12, true, L},
                        {"w okresie od: 01.03.2023 do: 31.03.2023", 100, 2 * kKrok, A, 10, true, L},
                        {"Dla Konta: ", 21, 7 * kKrok, A, 7, true, L},
                        {"12 34567890 1111222233334444", 45, 7 * kKrok, A, 9, true, 0},
                        {"Firma:       Firma Kraków Długa 5", 21, 9 * kKrok, A, 9, false, 0},
                        {"SALDO POCZĄTKOWE: 100,00", 140, 12 * kKrok, A, 9, true, 0},
                        {"LP", 17, 15 * kKrok, A, 9, true, 0},
                        {"WYPŁATY", 112, 15 * kKrok, A, 9, true, 0},
                        {"SALDO", 177, 15 * kKrok, A, 9, true, 0},
                        {"1", 17, 18 * kKrok, A, 7, false, 0},
                        {"05.03.2023", 24, 18 * kKrok, A, 7, false, 0},
                        {QString(44, 'K'), 41, 18 * kKrok, A, 8, false, 0},
                        {"             30,00", 105, 18 * kKrok, C, 8, false, 0},
                        {"                 -", 140, 18 * kKrok, C, 8, false, 0},
                        {"             70,00", 166, 18 * kKrok, C, 8, false, 0},
                        {"2", 17, 21 * kKrok, A, 7, false, 0},
                        {"            120,00", 166, 21 * kKrok, C, 8, false, 0},
                        {"SUMA : ", 60, 24 * kKrok, A, 12, false, 0},
                        {"             30,00", 105, 24 * kKrok, C, 8, true, 0},
                        {"               50,00", 136, 24 * kKrok, C, 8, true, 0},
                        {"            120,00", 166, 24 * kKrok, C, 8, true, 0},
                    });

  // The rules of the header and the two rows: seven columns, and the
  // totals row ruled under the amounts only.
  const auto linie = kroki_rodzaju(k, DrawCall::Kind::Line);
  // The header has 2 + 7 lines, each of the two rows adds 8 and the totals add 5, which makes 30.
  ASSERT_EQ(linie.size(), 2u + 7 + 2 * 8 + 5);
  EXPECT_DOUBLE_EQ(linie.back()->x1, 105);
  EXPECT_DOUBLE_EQ(linie.back()->x2, 200);
  EXPECT_DOUBLE_EQ(linie.back()->y2, 26 * kKrok);
  // The rules are drawn in colour 0 although the copy carries another KolorLini, which the title
  // does take.
  for (const DrawCall* l : linie) EXPECT_EQ(l->color, 0);
}

// The balance column and the final balance are the screen's: from the
// starting balance when it counts (a negative one too), from zero when not.
TEST_F(StatementPrintTest, TheBalanceRunsAsOnTheScreenWithOrWithoutAStartingBalance) {
  // `salda` lists the column at x 166: the balance after each of the two rows, then the one in the
  // totals. From zero that is -30,00 and 20,00; from -100,00 it is -130,00 and -80,00.
  const struct {
    qint16 czy;
    const char* poczatkowe;
    const char* naglowek;
    QStringList salda;
  } przypadki[] = {
      {0, "100,00", "SALDO POCZĄTKOWE: 0,00", {"-30,00", "20,00", "20,00"}},
      {-1, "-100,00", "SALDO POCZĄTKOWE: -100,00", {"-130,00", "-80,00", "-80,00"}},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.poczatkowe);
    drukarka.clear();
    zadanie.statementHeader.czy_saldo_poczatkowe = p.czy;
    zadanie.statementHeader.saldo_poczatkowe = QString::fromLatin1(p.poczatkowe);
    zadanie.rows = {wiersz(QDate(2023, 3, 5), "Dostawca", "30,00", "-"),
                                     wiersz(QDate(2023, 3, 8), "Klient", "-", "50,00")};
    StatementPrint::DrukujZbiorowka(zadanie, kopia(20, 0), drukarka);
    EXPECT_TRUE(napis(drukarka.calls(), QString::fromUtf8(p.naglowek)));
    EXPECT_EQ(kolumna(166), p.salda);
  }
}

// SetUp left the flag at -1, so the text has to be read as a number and "abc" ends the run with an
// AppError. With the flag at 0 the text would not count.
TEST_F(StatementPrintTest, ACountedStartingBalanceThatIsNoAmountStopsTheRun) {
  zadanie.statementHeader.saldo_poczatkowe = "abc";
  zadanie.rows = {wiersz(QDate(2023, 3, 5), "Dostawca", "30,00", "-")};
  EXPECT_THROW(StatementPrint::DrukujZbiorowka(zadanie, kopia(20, 0), drukarka), AppError);
}

TEST_F(StatementPrintTest, WithoutRowsOnlyTheHeaderIsPrinted) {
  zadanie.rows.clear();
  StatementPrint::DrukujZbiorowka(zadanie, kopia(20, 0), drukarka);
  const auto teksty = napisy(drukarka.calls());
  // The SALDO column title is the last text, so neither rows nor SUMA follow, although the header
  // holds sums. The nine lines are the header's 2 + 7.
  EXPECT_EQ(teksty.size(), 12u);
  EXPECT_EQ(teksty.back().krok.text, "SALDO");
  EXPECT_EQ(kroki_rodzaju(drukarka.calls(), DrawCall::Kind::Line).size(), 9u);
}

// The printer breaks the page below nine tenths of its height, the preview
// below 250 mm; every page repeats the header and rows go on numbered.
TEST_F(StatementPrintTest, LongStatementsBreakIntoPagesWithTheHeaderRepeated) {
  QList<QSqlRecord> wiersze;
  // The remainder keeps the day between 1 and 28, so row 29 is dated the 1st again.
  for (int i = 0; i < 40; ++i) wiersze << wiersz(QDate(2023, 3, 1 + i % 28), "K", "1,00", "-");
  zadanie.rows = wiersze;

  StatementPrint::DrukujZbiorowka(zadanie, kopia(20, 0), drukarka);
  const auto teksty = napisy(drukarka.calls());
  int ostatni_na_1 = 0;
  const DrawCall* pierwszy_na_2 = nullptr;
  int naglowkow_na_2 = 0;
  for (const Napis& n : teksty) {
    // Row numbers are picked by x 17 and size 7; the LP title shares the x but has size 9.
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
  // 100,00 less 40 x 1,00 leaves 60,00, so the balance runs on across the page break.
  EXPECT_TRUE(napis(drukarka.calls(), "             60,00"));

  // The preview adds its pages.
  PrintPreviewWindow& podglad = PrintPreviewWindow::zaladuj();
  podglad.nowy_przebieg();
  PrintCopy k = kopia(20, 0);
  // With 0 the pages go to the preview window, even though `drukarka` is still passed as the
  // surface.
  k.PodgladCzyWydruk = 0;
  StatementPrint::DrukujZbiorowka(zadanie, k, drukarka);
  ASSERT_EQ(podglad.liczba_stron(), 2);
  EXPECT_EQ(podglad.rysowana(), 1);
  const auto druga = napisy(podglad.strona(1).surface().calls());
  ASSERT_FALSE(druga.empty());
  EXPECT_EQ(druga.front().krok.text, "RAPORT - OPERACJE NA KONTACH");
  // On the preview the title comes out in colour 0, where the printer gets KolorLini.
  EXPECT_EQ(druga.front().krok.color, 0);
  // The window stays loaded after zaladuj, so it is deleted here and does not reach the next test.
  delete PrintPreviewWindow::zaladowany();
}

// A real print: the statement over two pages, each with its header and the
// rows numbered on.
TEST_F(StatementPrintTest, PrintsOverTwoPagesThroughTheSystemQueue) {
  const auto kolejka = znajdz_kolejke_pdf();
  if (!kolejka) GTEST_SKIP() << kBezKolejki;
  // The time in milliseconds sets this run's marker apart from earlier ones. Printed as the
  // company name, it tells which PDF belongs to the test.
  const QString znacznik = QStringLiteral("Firma%1").arg(QDateTime::currentMSecsSinceEpoch());
  zadanie.statementHeader.nazwa = znacznik;
  for (int i = 0; i < 40; ++i) {
    zadanie.rows << wiersz(QDate(2023, 3, 1 + i % 28),
                                            QStringLiteral("Kontrahent%1").arg(i + 1), i % 2 ? "-" : "1,00",
                                            i % 2 ? "3,00" : "-");
  }
  zadanie.kind = DocumentKind::Statement;
  QRectF obszar;
  const std::vector<PdfWord> slowa = drukuj_na_kolejce(zadanie, *kolejka, znacznik, obszar);
  ASSERT_FALSE(slowa.empty()) << "no PDF with the statement in " << kolejka->katalog.toStdString();

  std::vector<int> strony_naglowka;
  int ostatni_na_1 = 0;
  // These point into `slowa`, which stays unchanged to the end of the test.
  const PdfWord* pierwszy_na_2 = nullptr;
  const PdfWord* suma = nullptr;
  for (const PdfWord& s : slowa) {
    if (s.text == "RAPORT") strony_naglowka.push_back(s.page);
    if (s.text.startsWith("Kontrahent")) {
      // "Kontrahent" has 10 letters, so Kontrahent25 gives 25. The last such word on the page
      // wins, which relies on the words coming in reading order.
      if (s.page == 0) ostatni_na_1 = s.text.mid(10).toInt();
      if (s.page == 1 && !pierwszy_na_2) pierwszy_na_2 = &s;
    }
    if (s.text == "SUMA") suma = &s;
  }
  EXPECT_EQ(strony_naglowka, std::vector<int>({0, 1}));
  // The printable height depends on the queue, so no exact row is expected here; the second page
  // is checked against whichever row ended the first.
  ASSERT_GT(ostatni_na_1, 20);
  ASSERT_TRUE(pierwszy_na_2);
  EXPECT_EQ(pierwszy_na_2->text, QStringLiteral("Kontrahent%1").arg(ostatni_na_1 + 1));
  // The first row of the second page stands right below its header, with
  // the number after the last one of the first page.
  EXPECT_NEAR(pierwszy_na_2->xMin, obszar.left() + 41 * kPtNaMm, 1.5);
  // Places count from the printable area, with millimetres turned into points: the first row is 18
  // x 2.8 = 50.4 mm down. The top of a word's box need not be exactly where the text was drawn,
  // hence the tolerance.
  EXPECT_NEAR(pierwszy_na_2->yMin, obszar.top() + 18 * kKrok * kPtNaMm, 3);
  EXPECT_TRUE(std::any_of(slowa.begin(), slowa.end(), [&](const PdfWord& s) {
    // The number and the recipient of a row differ in font size, 7 and 8, so their tops are
    // compared with 2 points to spare.
    return s.page == 1 && s.text == QString::number(ostatni_na_1 + 1) &&
           qAbs(s.yMin - pierwszy_na_2->yMin) < 2;
  }));
  ASSERT_TRUE(suma);
  EXPECT_EQ(suma->page, 1);
  // 100,00 - 20 x 1,00 + 20 x 3,00
  EXPECT_TRUE(std::any_of(slowa.begin(), slowa.end(),
                          [](const PdfWord& s) { return s.page == 1 && s.text == "140,00"; }));
}

// A real print: the collective order's two copies side by side on one
// sheet.
TEST_F(CollectiveOrderPrintTest, PrintsTwoCopiesThroughTheSystemQueue) {
  const auto kolejka = znajdz_kolejke_pdf();
  if (!kolejka) GTEST_SKIP() << kBezKolejki;
  pozycje(3);
  const QString znacznik = QString::number(QDateTime::currentMSecsSinceEpoch());
  stan_zbiorczego().zbiorczy_naglowek.rachunek = znacznik;
  // A total unlike the 1,00 of the rows, so that searching for it finds the totals alone.
  stan_zbiorczego().zbiorczy_naglowek.suma = "1234,56";
  zadanie.kind = DocumentKind::Collective;
  QRectF obszar;
  const std::vector<PdfWord> slowa = drukuj_na_kolejce(zadanie, *kolejka, znacznik, obszar);
  ASSERT_FALSE(slowa.empty()) << "no PDF with the order in " << kolejka->katalog.toStdString();

  std::vector<double> tytuly, sumy;
  for (const PdfWord& s : slowa) {
    EXPECT_EQ(s.page, 0);
    if (s.text == "ZBIORCZE") tytuly.push_back(s.xMin);
    // The padding on the left lines the totals up at their right edge, so that edge is compared.
    if (s.text == "1234,56") sumy.push_back(s.xMax);
  }
  // The copies at 20 and 90 mm, the totals right-aligned alike in both.
  ASSERT_EQ(tytuly.size(), 2u);
  EXPECT_NEAR(tytuly[0], obszar.left() + 21 * kPtNaMm, 1.5);
  EXPECT_NEAR(tytuly[1], obszar.left() + 91 * kPtNaMm, 1.5);
  ASSERT_EQ(sumy.size(), 2u);
  EXPECT_NEAR(sumy[1] - sumy[0], 70 * kPtNaMm, 1.5);
  EXPECT_TRUE(find_word(slowa, "A") && find_word(slowa, "D"));
}

}  // namespace
