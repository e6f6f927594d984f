/*
 * Checks the printed bank transfer form through the drawing steps it leaves on a recording
 * surface, not through pixels. The fixture fills one print job with a known transfer; a test then
 * changes settings or job fields, draws a copy and looks up lines, boxes, circles and texts by
 * their place relative to the copy's origin. Settings have to be written before the draw they are
 * meant to affect. The recording is shared by all draws on the fixture's surface, so a test that
 * draws there again clears it first. The last test instead replays its own recording into an image
 * and has the zbarimg program read the code from it.
 */
#include <gtest/gtest.h>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <cmath>

#include "storage/AppState.h"
#include "storage/IniFile.h"
#include "printing/BankTransferForm.h"
#include "printing/PainterSurface.h"
#include "printing/PaymentQrPrint.h"
#include "printing/PrintJob.h"
#include "printing/RecordingSurface.h"
#include "tests/support/ProgramFolderFixture.h"

namespace {

// Width of one character cell in millimetres, handed to the form as skok. A row has 27 cells, so
// W, the right edge of the form, is 27 * 4.7 = 126.9.
constexpr double s = 4.7;
constexpr double W = 27 * s;
// Left edge of the postal stub: -13.6 * 4.7 = -63.92, negative because the stub lies to the left
// of the copy's origin.
constexpr double L = -13.6 * s;
constexpr int F = 0xC8C8FF;  // fill
constexpr int K = 0x0000CC;  // lines and captions
// Origin of the copy on the sheet. It is not zero and differs in x and y, so a step that leaves
// the origin out or swaps the axes is not found by the lookups.
constexpr double X0 = 12, Y0 = 2;

// Positions are sums and products of fractions such as 10 * 4.7 - 0.4, so exact equality could
// miss a right one. The tolerance stays far below the smallest distances tested, such as 26
// against 26.1.
bool blisko(double a, double b) { return std::abs(a - b) < 1e-6; }

// Holds the job and the surface it is drawn on. The lookups take coordinates relative to the copy
// and add X0 and Y0 themselves. Those returning a DrawCall point into the surface's own list, so
// such a pointer must not be used after another draw or a clear.
class BankTransferFormTest : public ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    stan().RodzajWydruku = 1;
    stan().WydrukKolorowy = 1;
    zadanie.cells = 1;
    zadanie.transfer.mode = PaymentMode::Transfer;
    zadanie.transfer.printDate = true;
    zadanie.transfer.date = QDate(2024, 3, 15);
    TransferPrintText& b = zadanie.transfer.text;
    b.dost_nazwa = QStringLiteral("Jan Kowalski");
    b.dost_adres = QStringLiteral("Łódź Piotrkowska 12");
    b.dost_lk = QStringLiteral("27");
    b.dost_bank_konto = QStringLiteral("114020040000320201234567");
    b.my_nazwa = QStringLiteral("Nasza Firma");
    b.my_adres = QStringLiteral("Warszawa");
    b.my_lk = QStringLiteral("61");
    b.my_bank_konto = QStringLiteral("109010140000000112233445");
    b.kwota = QStringLiteral("1250,40");
    b.waluta = QStringLiteral("PLN");
    b.tytulem = QStringLiteral("Faktura 7");
    b.tytulemcd = QStringLiteral("marzec");
    b.data = QStringLiteral("15.03.2024");
    // The recipient's account a second time, with its 24 digits split into 8 and 16. The postal
    // stub prints this grouping, so a test that changes the account there has to change both
    // forms.
    TransferCharacters& z = zadanie.transfer.characters;
    z.dost_lk = QStringLiteral("27");
    z.dost_bank = QStringLiteral("11402004");
    z.dost_konto = QStringLiteral("0000320201234567");
    z.znaki_waluty = QStringLiteral("PLN");
  }

  // Describes one copy at the fixed origin. The copy number selects the title at the right edge,
  // and ostatnia matters for the signature place when skreslenie is on. Postal tests set
  // CzyToPocztowy on the result themselves.
  PrintCopy kopia(int przebiegt = 1, bool ostatnia = false) const {
    PrintCopy k;
    k.rozX = X0;
    k.rozY = Y0;
    k.skok = s;
    k.kolorwypelnienia = F;
    k.KolorLini = K;
    k.przebiegt = przebiegt;
    k.ostatnia = ostatnia;
    k.PodgladCzyWydruk = 1;
    return k;
  }

  // Uses a new form object for each draw, so nothing can carry over in the form itself; what
  // remains between draws is the surface, the job and the settings.
  const std::vector<DrawCall>& rysuj(const PrintCopy& k) {
    BankTransferForm().DrukujZamow(zadanie, k, kartka);
    return kartka.calls();
  }

  // The step of that kind between the two points of the copy, or nullptr.
  const DrawCall* krok(DrawCall::Kind rodzaj, double x1, double y1, double x2, double y2) const {
    // The points are compared in the order they were drawn: a line recorded from (66, 78.5) to (0,
    // 97) is not found when asked for from (0, 97) to (66, 78.5).
    for (const DrawCall& c : kartka.calls()) {
      if (c.kind == rodzaj && blisko(c.x1, X0 + x1) && blisko(c.y1, Y0 + y1) && blisko(c.x2, X0 + x2) &&
          blisko(c.y2, Y0 + y2)) {
        return &c;
      }
    }
    return nullptr;
  }
  // A circle keeps its centre in x1 and y1 and its radius in x2, which is why the origin is not
  // added to the radius.
  const DrawCall* kolo(double x, double y, double promien) const {
    for (const DrawCall& c : kartka.calls()) {
      if (c.kind == DrawCall::Kind::Circle && blisko(c.x1, X0 + x) && blisko(c.y1, Y0 + y) &&
          blisko(c.x2, promien)) {
        return &c;
      }
    }
    return nullptr;
  }
  const DrawCall* linia(double x1, double y1, double x2, double y2) const {
    return krok(DrawCall::Kind::Line, x1, y1, x2, y2);
  }
  const DrawCall* prostokat(double x1, double y1, double x2, double y2) const {
    return krok(DrawCall::Kind::Rectangle, x1, y1, x2, y2);
  }
  // The first text step with that text, or nullptr.
  const DrawCall* napis(const QString& tekst) const {
    // The whole text must match. In cell mode a field that fits its row is recorded letter by
    // letter, so its words are not found here but a single letter such as "J" is.
    for (const DrawCall& c : kartka.calls()) {
      if (c.kind == DrawCall::Kind::Text && c.text == tekst) return &c;
    }
    return nullptr;
  }
  // The texts drawn at the row's y of the copy, left to right, each with
  // its x in the copy.
  QList<std::pair<double, QString>> wiersz(double y) const {
    QList<std::pair<double, QString>> w;
    for (const DrawCall& c : kartka.calls()) {
      if (c.kind == DrawCall::Kind::Text && blisko(c.y1, Y0 + y)) w.append({c.x1 - X0, c.text});
    }
    // The form need not draw from left to right, so the steps are put in order here. Pairs compare
    // by x first and then by text, which places the marker W before the X drawn over it in the
    // same cell.
    std::sort(w.begin(), w.end());
    return w;
  }
  // Joins the pieces without adding anything, so the result is the same whether a row was written
  // by cells or as one text. Captions at the same y would be joined in as well.
  QString tekst_wiersza(double y) const {
    QString t;
    for (const auto& [x, z] : wiersz(y)) t += z;
    return t;
  }
  // The vertical titles painted at (x, y) of the copy.
  QStringList tytuly(double x) const {
    // Titles are nested: the surface records a picture, and the vertical text is in that picture's
    // own list of calls. Only the picture's x is compared, not its height.
    QStringList t;
    for (const DrawCall& c : kartka.calls()) {
      if (c.kind != DrawCall::Kind::Picture || !blisko(c.x1, X0 + x)) continue;
      for (const DrawCall& w : c.picture->calls) {
        if (w.kind == DrawCall::Kind::VerticalText) t << w.text;
      }
    }
    return t;
  }

  // A landscape A4 sheet in millimetres.
  RecordingSurface kartka{297, 210};
  PrintJob zadanie;
};

TEST_F(BankTransferFormTest, TheColouredFormHasItsBackgroundRowsRulesAndBoxes) {
  rysuj(kopia());

  const DrawCall* tlo = prostokat(0, 0, W, 85);
  ASSERT_TRUE(tlo);
  EXPECT_TRUE(tlo->filled);
  EXPECT_EQ(tlo->fillColor, F);
  EXPECT_EQ(tlo->color, F);

  const DrawCall* nazwa = prostokat(0, 3, W, 8);
  ASSERT_TRUE(nazwa);
  EXPECT_EQ(nazwa->fillColor, 0xFFFFFF);
  // Drawn in the background colour, the separator shows as a gap in the white row. It ends at 9,
  // one below the row's edge at 8.
  const DrawCall* separator = linia(26 * s, 3, 26 * s, 9);
  ASSERT_TRUE(separator);
  EXPECT_EQ(separator->color, F);
  EXPECT_EQ(separator->width, 2);

  // The recipient account: the bank/account border is a bar, not a line.
  EXPECT_FALSE(linia(10 * s, 20, 10 * s, 26));
  // The border follows cell 10 because 2 check digits and 8 bank digits come before it. The bar is
  // 0.8 wide and centred on 10 * 4.7 = 47, so it runs from 46.6 to 47.4.
  const DrawCall* belka = prostokat(10 * s - 0.4, 20, 10 * s + 0.4, 26);
  ASSERT_TRUE(belka);
  EXPECT_EQ(belka->fillColor, F);
  EXPECT_TRUE(prostokat(22 * s - 0.4, 24, 22 * s + 0.4, 26));
  // The orderer account: full bars at 2 and 10, marks at 6 ... 22.
  EXPECT_TRUE(prostokat(2 * s - 0.4, 37, 2 * s + 0.4, 43));
  // A mark between groups of four digits is as wide as a bar but covers only the lowest 2 of the
  // row's 6 millimetres.
  EXPECT_TRUE(prostokat(18 * s - 0.4, 41, 18 * s + 0.4, 43));

  // Rules on the coloured form are filled boxes 0.4 high, so they have to be looked up as
  // rectangles, not as lines.
  const DrawCall* regula = prostokat(0, 26, W, 26.4);
  ASSERT_TRUE(regula);
  EXPECT_EQ(regula->fillColor, K);
  EXPECT_TRUE(prostokat(-5, 77, 141, 77.4));

  const DrawCall* podpis = prostokat(0, 78.5, 66, 97);
  ASSERT_TRUE(podpis);
  EXPECT_EQ(podpis->color, K);
  EXPECT_EQ(podpis->fillColor, 0xFFFFFF);
  EXPECT_TRUE(prostokat(91, 77.5, 115, 96));
  const DrawCall* ciecie = linia(28 * s, 0, 28 * s, 105);
  ASSERT_TRUE(ciecie);
  EXPECT_TRUE(ciecie->dashed);
  // The centre of the stamp box above: (91 + 115) / 2 = 103 and (77.5 + 96) / 2 = 86.75.
  const DrawCall* stempel = kolo(103, 86.75, 7);
  ASSERT_TRUE(stempel);
  EXPECT_TRUE(stempel->dashed);

  // Captions in the line colour, on white boxes on paper.
  const DrawCall* c = napis(QStringLiteral("Nr. rachunku odbiorcy"));
  ASSERT_TRUE(c);
  EXPECT_DOUBLE_EQ(c->x1, X0 + 11);
  EXPECT_DOUBLE_EQ(c->y1, Y0 + 17);
  EXPECT_EQ(c->color, K);
  EXPECT_EQ(c->fontName, "Times New Roman CE");
  EXPECT_DOUBLE_EQ(c->fontSize, 6);
  EXPECT_TRUE(c->opaque);
  const DrawCall* kwota = napis(QStringLiteral("kwota"));
  ASSERT_TRUE(kwota);
  EXPECT_DOUBLE_EQ(kwota->x1, X0 + 15 * s);
  EXPECT_DOUBLE_EQ(kwota->y1, Y0 + 26.1);

  EXPECT_EQ(tytuly(-3), QStringList{"Polecenie przelewu/wpłata gotówkowa"});
  EXPECT_EQ(tytuly(W + 1), QStringList{"    Odcinek dla odbiorcy"});
  // No stub on a form that is not the postal one.
  EXPECT_TRUE(tytuly(L + 2).isEmpty());
}

// The title depends on the kind of form as well as on the copy number: copy 1 gives a different
// one for kinds 1, 7 and 6. Leading and double spaces belong to the expected text.
TEST_F(BankTransferFormTest, EveryCopyHasItsOwnRightEdgeTitle) {
  const struct {
    int rodzaj, przebiegt;
    bool pocztowy;
    const char* tytul;
  } przypadki[] = {
      {1, 1, false, "    Odcinek dla odbiorcy"},        {7, 1, false, "  Odcinek dla banku zleceniodawcy"},
      {1, 2, false, "Odcinek dla banku odbiorcy"},      {1, 3, false, "Odcinek dla zleceniodawcy"},
      {1, 4, false, "Odcinek dla banku zleceniodawcy"}, {6, 1, true, "    Odcinek dla  banku odbiorcy"},
      {6, 2, true, "Odcinek dla banku zleceniodawcy"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.tytul);
    kartka.clear();
    stan().RodzajWydruku = p.rodzaj;
    PrintCopy k = kopia(p.przebiegt);
    k.CzyToPocztowy = p.pocztowy;
    rysuj(k);
    EXPECT_EQ(tytuly(W + 1), QStringList{QString::fromUtf8(p.tytul)});
  }
}

TEST_F(BankTransferFormTest, TheFieldsGoCellByCellWithTheMarkersTheCurrencyAndTheDate) {
  zapisz_ini(QStringLiteral("wydruk"), QStringLiteral("czcionkarodzaj"), QStringLiteral("Courier New"),
             ini());
  // The size is stored with a decimal comma and must arrive as 11.5.
  zapisz_ini(QStringLiteral("wydruk"), QStringLiteral("czcionkarozmiar"), QStringLiteral("11,5"), ini());
  rysuj(kopia());

  const auto nazwa = wiersz(3);
  ASSERT_EQ(nazwa.size(), 12);
  for (int i = 0; i < 12; ++i) {
    EXPECT_DOUBLE_EQ(nazwa[i].first, 1 + i * s) << i;
    EXPECT_EQ(nazwa[i].second, QString("Jan Kowalski")[i]);
  }
  const DrawCall* j = napis(QStringLiteral("J"));
  EXPECT_EQ(j->fontName, "Courier New");
  EXPECT_DOUBLE_EQ(j->fontSize, 11.5);
  EXPECT_TRUE(j->fontBold);
  EXPECT_EQ(j->color, 0);

  // 26 digits of the account fill the 26 cells from x 1.5.
  const auto konto = wiersz(21);
  ASSERT_EQ(konto.size(), 26);
  EXPECT_DOUBLE_EQ(konto.front().first, 1.5);
  EXPECT_DOUBLE_EQ(konto.back().first, 1.5 + 25 * s);
  EXPECT_EQ(tekst_wiersza(21), "27114020040000320201234567");
  EXPECT_EQ(tekst_wiersza(38), "61109010140000000112233445");
  EXPECT_EQ(tekst_wiersza(11), "Łódź Piotrkowska 12");
  EXPECT_EQ(tekst_wiersza(46), "Nasza Firma");
  EXPECT_EQ(tekst_wiersza(54.5), "Warszawa");
  EXPECT_EQ(tekst_wiersza(62), "Faktura 7");
  EXPECT_EQ(tekst_wiersza(70.5), "marzec");
  EXPECT_EQ(wiersz(29).front().first, 15 * s + 1.5);
  EXPECT_EQ(tekst_wiersza(29), "1250,40");
  // The caption is leftmost and takes index 0, so the two digits are at 1 and 2. They stand in
  // cells 25 and 26, the last two when counting from 0.
  const auto kod = wiersz(79);  // "Opłata :" shares the row
  ASSERT_EQ(kod.size(), 3);
  EXPECT_EQ(kod[1].second, "0");
  EXPECT_DOUBLE_EQ(kod[1].first, 25 * s + 1.5);
  EXPECT_EQ(kod[2].second, "6");
  EXPECT_NEAR(kod[2].first, 26 * s + 1.5, 1e-9);

  // Row 28.3: W, P, the X over W for a transfer, the currency letters.
  const auto znaczniki = wiersz(28.3);
  // Each text becomes letter@cell. Markers start 0.9 into their cell, so x = 38.5 gives (38.5 -
  // 0.9) / 4.7 = 8.
  QStringList litery;
  for (const auto& [x, t] : znaczniki)
    litery << QStringLiteral("%1@%2").arg(t).arg(std::round((x - 0.9) / s));
  EXPECT_EQ(litery, (QStringList{"W@8", "X@8", "P@9", "P@11", "L@12", "N@13"}));
  EXPECT_TRUE(napis(QStringLiteral("X"))->fontBold);

  const DrawCall* data = napis(QStringLiteral("15.03.2024"));
  ASSERT_TRUE(data);
  EXPECT_DOUBLE_EQ(data->x1, X0 + 10);
  EXPECT_DOUBLE_EQ(data->y1, Y0 + 80);
  EXPECT_DOUBLE_EQ(data->fontSize, 10);
  EXPECT_FALSE(data->fontBold);
  EXPECT_EQ(data->color, 0);
  const DrawCall* www = napis(kStronaProducenta);
  ASSERT_TRUE(www);
  EXPECT_DOUBLE_EQ(www->x1, X0 + 74);
  EXPECT_DOUBLE_EQ(www->y1, Y0 + 94);
  EXPECT_DOUBLE_EQ(www->fontSize, 5);
}

// For a deposit the orderer's account field carries the amount in words. They start in the fourth
// cell, at 3 * 4.7 + 1.5 = 15.6, and the X moves from W in cell 8 to P in cell 9.
TEST_F(BankTransferFormTest, ADepositWritesTheWordsFromCellFourAndAZeroAmountNothing) {
  zadanie.transfer.mode = PaymentMode::Deposit;
  zadanie.transfer.text.my_lk.clear();
  zadanie.transfer.text.my_bank_konto = QStringLiteral("jed*dwa* 50/100");
  rysuj(kopia());
  EXPECT_DOUBLE_EQ(wiersz(38).front().first, 3 * s + 1.5);
  EXPECT_EQ(tekst_wiersza(38), "jed*dwa* 50/100");
  EXPECT_DOUBLE_EQ(napis(QStringLiteral("X"))->x1, X0 + 9 * s + 0.9);

  // Without this the texts of the first draw would still be found in rows 38 and 29 and the checks
  // for empty rows would fail.
  kartka.clear();
  zadanie.transfer.text.my_bank_konto = QStringLiteral("zer* 00/100");
  zadanie.transfer.text.kwota = QStringLiteral("0,00");
  rysuj(kopia());
  EXPECT_TRUE(wiersz(38).isEmpty());
  EXPECT_TRUE(wiersz(29).isEmpty());
}

// Nothing is drawn past the end of its row of 27 cells: a text longer than
// the cells left (a grouped account, a name of 54 characters) is written
// whole and smaller, in every mode, and none of it is lost.
TEST_F(BankTransferFormTest, ATextLongerThanItsRowIsDrawnSmallerWithinTheRow) {
  // Splits the account into groups: 26 digits and 7 spaces make 33 characters, too many for 27
  // cells.
  zapisz_ini(QStringLiteral("wydruk"), QStringLiteral("czydzielicbank"), QStringLiteral("1"), ini());
  const QString dluga = QStringLiteral("Przedsiębiorstwo Produkcyjno-Handlowe \"Kowalski\" Sp. z o.o.");
  zadanie.transfer.text.dost_nazwa = dluga;
  for (const int kratki : {1, 0}) {
    SCOPED_TRACE(kratki);
    kartka.clear();
    zadanie.cells = kratki;
    rysuj(kopia());
    for (const double y : {21.0, 3.0}) {
      const auto w = wiersz(y);
      // A single step shows that the text was written whole, not cell by cell.
      ASSERT_EQ(w.size(), 1);
      const DrawCall* c = napis(w[0].second);
      ASSERT_TRUE(c);
      // The width depends on the surface's current font, so the font recorded with the text is set
      // before measuring. The text may end at most at 126.9 + 1.5 = 128.4.
      kartka.FontName = c->fontName;
      kartka.FontSize = c->fontSize;
      kartka.FontBold = c->fontBold;
      EXPECT_LE(w[0].first + kartka.TextWidth(c->text), W + 1.5 + 1e-9) << c->text.toStdString();
    }
    EXPECT_EQ(tekst_wiersza(21), "27 1140 2004 0000 3202 0123 4567 ");
    EXPECT_EQ(tekst_wiersza(3), dluga);
  }
}

TEST_F(BankTransferFormTest, UpperCaseWhenTheSettingSaysSo) {
  zapisz_ini(QStringLiteral("wydruk"), QStringLiteral("duzelitery"), QStringLiteral("1"), ini());
  zadanie.cells = 0;
  rysuj(kopia());
  EXPECT_EQ(tekst_wiersza(11), "ŁÓDŹ PIOTRKOWSKA 12");
}

// With this setting the copies before the last have their signature box crossed out and a caption
// pointing to the last one; the last gets the short caption and the date.
TEST_F(BankTransferFormTest, OnlyTheLastOfFourCopiesCarriesTheSignaturePlaceWithSkreslenie) {
  zapisz_ini(QStringLiteral("wydruk"), QStringLiteral("skreslenie"), QStringLiteral("1"), ini());
  for (int n = 1; n <= 4; ++n) {
    SCOPED_TRACE(n);
    kartka.clear();
    rysuj(kopia(n, n == 4));
    const bool ostatnia = n == 4;
    // The two diagonals join the corners of the signature box, 0 to 66 across and 78.5 to 97 down.
    const DrawCall* krzyz = linia(0, 97, 66, 78.5);
    EXPECT_EQ(krzyz != nullptr, !ostatnia);
    EXPECT_EQ(linia(0, 78.5, 66, 97) != nullptr, !ostatnia);
    if (krzyz) {
      EXPECT_EQ(krzyz->width, 2);
    }
    const DrawCall* podpis = napis(ostatnia ? QStringLiteral("pieczęć,data,podpis ")
                                            : QStringLiteral("pieczęć,data,podpis na ostatnim przelewie"));
    ASSERT_TRUE(podpis);
    EXPECT_DOUBLE_EQ(podpis->x1, X0 + 10);
    EXPECT_DOUBLE_EQ(podpis->y1, Y0 + 85);
    EXPECT_DOUBLE_EQ(podpis->fontSize, 5);
    EXPECT_EQ(napis(QStringLiteral("15.03.2024")) != nullptr, ostatnia);
  }
}

TEST_F(BankTransferFormTest, TheBlackAndWhiteFormInCellModeHasSeparatorsOnlyInTheAmount) {
  stan().RodzajWydruku = 0;
  stan().WydrukKolorowy = 0;
  rysuj(kopia());
  for (const DrawCall& c : kartka.calls()) {
    if (c.kind == DrawCall::Kind::Text || c.kind == DrawCall::Kind::Picture) continue;
    EXPECT_EQ(c.color, 0);
    // Rejects a rectangle filled with anything but white; unfilled ones pass, and the fill of a
    // circle is not looked at.
    EXPECT_FALSE(c.filled && c.kind == DrawCall::Kind::Rectangle && c.fillColor != 0xFFFFFF);
  }
  EXPECT_TRUE(linia(30, 18, W, 18));
  EXPECT_EQ(linia(30, 18, W, 18)->width, 3);
  EXPECT_TRUE(linia(0, 98, 145, 98));
  // Name, title and account rows: no separators.
  EXPECT_FALSE(linia(5 * s, 3, 5 * s, 8));
  EXPECT_FALSE(linia(5 * s, 20, 5 * s, 25));
  EXPECT_FALSE(linia(5 * s, 37, 5 * s, 42));
  // The amount: 16..26 only, with their feet; the currency cells.
  EXPECT_FALSE(linia(3 * s, 28.5, 3 * s, 33.5));
  // The amount is written in cells 15 and up, so the separators start after its first cell.
  EXPECT_TRUE(linia(16 * s, 28.5, 16 * s, 33.5));
  const DrawCall* stopa = linia(26 * s, 31.5, 26 * s, 33.5);
  ASSERT_TRUE(stopa);
  EXPECT_EQ(stopa->width, 5);
  EXPECT_TRUE(linia(11 * s, 28.5, 11 * s, 33.5));
  EXPECT_TRUE(linia(12 * s, 31.5, 12 * s, 33.5));

  // Without cell mode every text row gets its separators and feet.
  kartka.clear();
  // The same job without cell mode: the separators missing above, such as the one at 3 in the
  // amount row, must now appear.
  zadanie.cells = 0;
  rysuj(kopia());
  EXPECT_TRUE(linia(5 * s, 3, 5 * s, 8));
  EXPECT_TRUE(linia(5 * s, 70.2, 5 * s, 75.2));
  EXPECT_EQ(linia(10 * s, 18, 10 * s, 26)->width, 6);
  EXPECT_TRUE(linia(3 * s, 28.5, 3 * s, 33.5));
  EXPECT_TRUE(linia(1 * s, 40, 1 * s, 42));
}

TEST_F(BankTransferFormTest, ThePostalFormHasItsStubWithTheReceiptTexts) {
  stan().RodzajWydruku = 6;
  zadanie.transfer.text.dost_nazwa = QStringLiteral("Przedsiębiorstwo Wodociągów i Kanalizacji");
  zadanie.transfer.text.dost_adres = QStringLiteral("Sp. z o.o. w Łodzi (ZWiK)");
  PrintCopy k = kopia(1);
  k.CzyToPocztowy = true;
  rysuj(k);

  const DrawCall* odcinek = prostokat(L, 0, 0, 101);
  ASSERT_TRUE(odcinek);
  EXPECT_TRUE(odcinek->dashed);
  EXPECT_TRUE(linia(L + 58, 0, L + 58, 101));
  EXPECT_EQ(prostokat(L + 6, 35, -10, 43)->width, 2);
  EXPECT_TRUE(kolo(L + 15, 86.75, 9));
  const DrawCall* odbiorca = napis(QStringLiteral("odbiorca:"));
  ASSERT_TRUE(odbiorca);
  EXPECT_DOUBLE_EQ(odbiorca->x1, X0 + L + 7);
  EXPECT_DOUBLE_EQ(odbiorca->y1, Y0 + 18.5);
  EXPECT_TRUE(odbiorca->opaque);
  EXPECT_FALSE(napis(QStringLiteral("tytułem:"))->opaque);

  // The account in two rows of 22, the name in pieces of 30.
  const DrawCall* konto1 = napis(QStringLiteral("27 11402004 0000320201"));
  // The account with its spaces has 2 + 1 + 8 + 1 + 16 = 28 characters: the first 22 go here and
  // the remaining 6, "234567", to the row at 12.
  ASSERT_TRUE(konto1);
  EXPECT_DOUBLE_EQ(konto1->x1, X0 + L + 7);
  EXPECT_DOUBLE_EQ(konto1->y1, Y0 + 4.5);
  EXPECT_EQ(konto1->fontName, "Courier new CE");
  EXPECT_DOUBLE_EQ(konto1->fontSize, 8);
  // Gives the height within the copy, or -1 for a text that was not drawn, so the comparison fails
  // instead of reading through a null pointer. ASSERT_TRUE cannot be used in a lambda that returns
  // a value.
  const auto y = [&](const QString& t) {
    const DrawCall* c = napis(t);
    EXPECT_TRUE(c) << t.toStdString();
    return c ? c->y1 - Y0 : -1;
  };
  EXPECT_DOUBLE_EQ(y(QStringLiteral("234567")), 12);
  // Name and address are joined by a space into 41 + 1 + 25 = 67 characters, cut into pieces of
  // 30, 30 and 7 without regard to words.
  const QString n = QStringLiteral("Przedsiębiorstwo Wodociągów i Kanalizacji Sp. z o.o. w Łodzi (ZWiK)");
  EXPECT_DOUBLE_EQ(y(n.left(30)), 22);
  EXPECT_DOUBLE_EQ(y(n.mid(30, 30)), 25);
  EXPECT_DOUBLE_EQ(y(n.mid(60)), 28);
  EXPECT_DOUBLE_EQ(y(QStringLiteral("1250,40 PLN")), 38);
  EXPECT_DOUBLE_EQ(y(QStringLiteral("Faktura 7 marzec")), 62);
  EXPECT_EQ(tytuly(L + 2), QStringList{"Dowód/ Pokwitowanie dla Odbiorcy"});
}

TEST_F(BankTransferFormTest, TheWebAddressIsASetting) {
  zapisz_ini(QStringLiteral("wydruk"), QStringLiteral("strona_www"), QStringLiteral("www.example.pl"), ini());
  rysuj(kopia());
  EXPECT_TRUE(napis(QStringLiteral("www.example.pl")));
  EXPECT_FALSE(napis(kStronaProducenta));
}

TEST_F(BankTransferFormTest, AFailureWhileWritingTheFieldsIsShownAndEndsTheWriting) {
  // A size that is not a number makes the writing of the fields fail. The error is shown once, the
  // name row stays empty, and the background and captions are still drawn.
  zapisz_ini(QStringLiteral("wydruk"), QStringLiteral("czcionkarozmiar"), QStringLiteral("duża"), ini());
  rysuj(kopia());
  ASSERT_EQ(msgs.shown.size(), 1u);
  EXPECT_TRUE(msgs.shown[0].text.startsWith("13 "));
  EXPECT_TRUE(msgs.shown[0].text.endsWith("  Lokalizacja: clsWydruk.wypelnij_pola"));
  EXPECT_TRUE(wiersz(3).isEmpty());
  // The form itself is there.
  EXPECT_TRUE(prostokat(0, 0, W, 85));
  EXPECT_TRUE(napis(QStringLiteral("Nazwa odbiorcy")));
}

// The layout switch puts the payment QR code on the form; the code decodes
// to the transfer's data, and a deposit or an amount above the code's limit
// gets none.
TEST_F(BankTransferFormTest, LayoutSwitchAddsTheQrCodeThatDecodesToTheTransfer) {
  // Only the text fields change and the split characters keep the old account, so reading 46...
  // from the code shows that it is built from the text fields.
  TransferPrintText& b = zadanie.transfer.text;
  b.dost_lk = QStringLiteral("46");
  b.dost_bank_konto = QStringLiteral("114020040000350200000001");
  // Hides the fixture's rysuj: it records on a surface of its own and replays that into an image,
  // which leaves kartka untouched.
  const auto rysuj = [&] {
    const int dpm = qRound(300 / 0.0254);
    // 170 by 110 millimetres at 300 dots per inch come to 2008 by 1299 pixels. The resolution set
    // on the image matches the size given to PainterSurface below.
    QImage obraz(qRound(170 * 300 / 25.4), qRound(110 * 300 / 25.4), QImage::Format_RGB32);
    obraz.setDotsPerMeterX(dpm);
    obraz.setDotsPerMeterY(dpm);
    obraz.fill(Qt::white);
    QPainter p(&obraz);
    RecordingSurface zapis;
    BankTransferForm().DrukujZamow(zadanie, kopia(), zapis);
    PainterSurface s(p, 170, 110);
    s.Replay(zapis.calls());
    return obraz;
  };
  // Needs zbarimg on the search path. An image without a code gives an empty string, but so does a
  // program that did not start; only the check that expects data shows that reading works.
  const auto odczytaj = [](const QImage& obraz) {
    QTemporaryDir folder;
    const QString plik = folder.filePath(QStringLiteral("formularz.png"));
    obraz.save(plik);
    QProcess zbar;
    zbar.start(QStringLiteral("zbarimg"),
               {QStringLiteral("--raw"), QStringLiteral("-q"), QStringLiteral("-Sbinary"), plik});
    zbar.waitForFinished(30000);
    return QString::fromUtf8(zbar.readAllStandardOutput()).trimmed();
  };

  EXPECT_EQ(odczytaj(rysuj()), QString()) << "off by default";
  zapisz_ini(QStringLiteral("wydruk"), klucz_kodu_qr(1), QStringLiteral("1"), ini());
  const QImage z_kodem = rysuj();
  z_kodem.save(QStringLiteral("/tmp/bankfiles-form-qr.png"));
  // The amount is in hundredths without a comma, 1250,40 becoming 125040, and the two title rows
  // are joined by a space.
  EXPECT_EQ(odczytaj(z_kodem), "|PL|46114020040000350200000001|125040|Jan Kowalski|Faktura 7 marzec|||");

  b.kwota = QStringLiteral("10000,00");
  EXPECT_EQ(odczytaj(rysuj()), QString()) << "above the code's limit";
  // The amount goes back below the limit so that the deposit alone can be the reason for the
  // missing code.
  b.kwota = QStringLiteral("1250,40");
  zadanie.transfer.mode = PaymentMode::Deposit;
  EXPECT_EQ(odczytaj(rysuj()), QString()) << "a cash deposit";
}

}  // namespace
