/*
 * These tests tie the calibration sheet to the bank overprint, as both take their positions from
 * the same ini values. The fixture writes a calibration, kratki draws the sheet from it and
 * returns the cell outlines, and the tests compare them with the overprint's characters or with
 * the outlines from before a change. A last test checks the ruler along the top and left edges.
 * Distances are compared with a tolerance, because positions are sums of fractions such as 4.7.
 */
#include <gtest/gtest.h>
#include <QStringList>
#include <cmath>

#include "storage/IniFile.h"
#include "printing/BankTransferOverprint.h"
#include "printing/CalibrationSheet.h"
#include "printing/PrintJob.h"
#include "printing/RecordingSurface.h"
#include "tests/support/ProgramFolderFixture.h"

namespace {

bool blisko(double a, double b) { return std::abs(a - b) < 1e-6; }

// Keeps the drawing order, which the test of a moved calibration value relies on when it pairs
// outlines by index.
std::vector<DrawCall> rodzaju(const RecordingSurface& s, DrawCall::Kind k) {
  std::vector<DrawCall> w;
  for (const DrawCall& c : s.calls())
    if (c.kind == k) w.push_back(c);
  return w;
}

class CalibrationSheetTest : public ProgramFolderTest {
 protected:
  // All 26 keys get 0 first, and the ones that matter are overwritten after that, so the order of
  // these writes counts. For row 5 the formula gives 15 + 5 / 2 * 5 - 5 = 20, with the division in
  // whole numbers; row 19 gives 55.
  void SetUp() override {
    ProgramFolderTest::SetUp();
    // Rows 3, 5, ... 19 at 15, 20, ... 55; pitch 4,7; the copy at (7, 12).
    for (int i = 0; i <= 25; ++i) ustaw(QString::number(i), QStringLiteral("0"));
    for (int i = 3; i <= 19; i += 2) ustaw(QString::number(i), QString::number(15 + i / 2 * 5 - 5));
    ustaw(QStringLiteral("0"), QStringLiteral("7"));
    ustaw(QStringLiteral("1"), QStringLiteral("12"));
    ustaw(QStringLiteral("20"), QStringLiteral("4,7"));
    for (const char* klucz : {"pw", "waluta", "symbol"})
      ustaw(QString::fromLatin1(klucz), QStringLiteral("0"));
    zapisz_ini(QStringLiteral("wydruk"), QStringLiteral("rodzajnadruk"), QStringLiteral("0"), ini());
  }
  void ustaw(const QString& klucz, const QString& wartosc) {
    zapisz_ini(QStringLiteral("parametry_nadruku"), klucz, wartosc, ini());
  }
  // Reads the ini file afresh and draws on a new surface each time, so a call after ustaw shows
  // the new calibration and no outlines from an earlier call.
  std::vector<DrawCall> kratki() {
    RecordingSurface arkusz;
    rysuj_arkusz_kalibracyjny(arkusz, siatka_nadruku_przelewu(ini()));
    return rodzaju(arkusz, DrawCall::Kind::Rectangle);
  }
  PrintJob zadanie;
};

// Every character the bank overprint puts on its first copy in the standard
// mode starts at the top-left corner of a cell outline of the sheet, and the
// outline is as tall as the 9-point character.
TEST_F(CalibrationSheetTest, EveryCharacterOfTheBankOverprintLandsInACellOfTheSheet) {
  zadanie.cells = 1;
  zadanie.transfer.mode = PaymentMode::Transfer;
  zadanie.transfer.printDate = false;
  TransferCharacters& z = zadanie.transfer.characters;
  // The name has exactly 27 characters, and check digits, bank and account add up to 2 + 8 + 17 =
  // 27, so both rows are filled to their last cell.
  z.dost_nazwa = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0");
  z.dost_adres = QStringLiteral("Piotrkowska 12");
  z.dost_lk = QStringLiteral("27");
  z.dost_bank = QStringLiteral("11402004");
  z.dost_konto = QStringLiteral("00003202012345678");
  z.my_nazwa = QStringLiteral("Nasza Firma");
  z.my_adres = QStringLiteral("Warszawa");
  z.my_lk = QStringLiteral("61");
  z.my_bank = QStringLiteral("10901014");
  z.my_konto = QStringLiteral("0000000112233445");
  z.tytulem = QStringLiteral("Faktura 7");
  z.tytulemcd = QStringLiteral("marzec");
  z.kwota = QStringLiteral("1250,40");

  RecordingSurface nadruk;
  PrintCopy k;
  // The same origin as keys 0 and 1 of the fixture. The sheet takes it from the settings and the
  // overprint from the copy, so the two must agree for the characters to meet the cells.
  k.rozX = 7;
  k.rozY = 12;
  k.PodgladCzyWydruk = 1;
  BankTransferOverprint().DrukujSameZnaki(zadanie, k, nadruk);
  const std::vector<DrawCall> znaki = rodzaju(nadruk, DrawCall::Kind::Text);
  // Guards the loop below, which would pass without checking anything if no text had been printed.
  ASSERT_GT(znaki.size(), 100u);

  const std::vector<DrawCall> cele = kratki();
  // A separate surface measures the height of 9-point bold text, so the expected cell height comes
  // from the same font metrics and not from a fixed number.
  RecordingSurface miara;
  miara.FontSize = 9;
  miara.FontBold = true;
  for (const DrawCall& c : cele) EXPECT_TRUE(blisko(c.y2 - c.y1, miara.TextHeight()));
  for (const DrawCall& znak : znaki) {
    // The amount is one text from its first cell.
    const bool trafia = std::any_of(cele.begin(), cele.end(), [&](const DrawCall& c) {
      return blisko(c.x1, znak.x1) && blisko(c.y1, znak.y1) && blisko(c.x2 - c.x1, 4.7);
    });
    EXPECT_TRUE(trafia) << znak.text.toStdString() << " at " << znak.x1 << ", " << znak.y1;
  }
}

// A calibration value moves the cells it governs by exactly that much, and
// nothing else.
TEST_F(CalibrationSheetTest, ACalibrationValueMovesItsCellsByExactlyThatMuch) {
  // Outlines are compared pairwise by index, which needs the same number in the same order before
  // and after. Row 5 is recognised by its old position, 12 + 20 = 32, which no other row shares.
  // The final count of 27 shows that the row was really found and moved in full.
  const std::vector<DrawCall> przed = kratki();
  ustaw(QStringLiteral("5"), QStringLiteral("21,5"));  // row 5 from 20 down by 1,5
  ustaw(QStringLiteral("0"), QStringLiteral("6,2"));   // every cell 0,8 to the left
  const std::vector<DrawCall> po = kratki();
  ASSERT_EQ(przed.size(), po.size());
  int przesuniete = 0;
  for (std::size_t i = 0; i < po.size(); ++i) {
    EXPECT_TRUE(blisko(po[i].x1, przed[i].x1 - 0.8));
    const double dy = blisko(przed[i].y1, 12 + 20) ? 1.5 : 0;
    if (dy != 0) ++przesuniete;
    EXPECT_TRUE(blisko(po[i].y1, przed[i].y1 + dy)) << i;
  }
  EXPECT_EQ(przesuniete, 27);
}

TEST_F(CalibrationSheetTest, TheRulerNumbersEveryTenMillimetres) {
  RecordingSurface arkusz;
  rysuj_arkusz_kalibracyjny(arkusz, siatka_nadruku_przelewu(ini()));
  // Returns the centre of a label along its edge. The same number can stand on both edges, so the
  // fixed distance of 4.5 tells them apart: y for the top, x for the left. A missing label gives
  // -1, which matches none of the millimetres asked for.
  const auto tekst = [&](const QString& t, bool gora) {
    for (const DrawCall& c : rodzaju(arkusz, DrawCall::Kind::Text)) {
      if (c.text != t) continue;
      RecordingSurface m;
      m.FontSize = c.fontSize;
      if (gora && blisko(c.y1, 4.5)) return c.x1 + m.TextWidth(t) / 2;
      if (!gora && blisko(c.x1, 4.5)) return c.y1 + m.TextHeight() / 2;
    }
    return -1.0;
  };
  for (int mm : {10, 50, 200}) EXPECT_TRUE(blisko(tekst(QString::number(mm), true), mm)) << mm;
  for (int mm : {10, 150, 290}) EXPECT_TRUE(blisko(tekst(QString::number(mm), false), mm)) << mm;
  // A tick every millimetre along each edge, longer every 5 and 10.
  int dlugie = 0, srednie = 0;
  // Only ticks that start at the top edge count. Length 4 marks the tens, 0 to 210, which makes
  // 22; length 3 marks the fives between them, 5 to 205, which makes 21.
  for (const DrawCall& c : rodzaju(arkusz, DrawCall::Kind::Line)) {
    if (c.y1 == 0 && c.y2 == 4) ++dlugie;
    if (c.y1 == 0 && c.y2 == 3) ++srednie;
  }
  EXPECT_EQ(dlugie, 22);  // 0, 10, ... 210 across the top
  EXPECT_EQ(srednie, 21);
}

}  // namespace
