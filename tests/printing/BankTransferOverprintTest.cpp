/*
 * These tests run the bank transfer overprint on a recording surface and compare the recorded
 * texts and their positions with the calibration rows. The fixture writes the calibration and
 * options to the ini file and fills the job. A test then changes what it needs, calls drukuj and
 * reads a row back through wiersz or tekst. Settings and job fields must be in place before
 * drukuj. The surface keeps its calls until it is cleared, so a second print in the same test
 * needs a clear first.
 */
#include <gtest/gtest.h>
#include <QStringList>
#include <cmath>

#include "storage/IniFile.h"
#include "printing/BankTransferOverprint.h"
#include "printing/PrintJob.h"
#include "printing/RecordingSurface.h"
#include "tests/support/ProgramFolderFixture.h"

namespace {

// The copy's origin on the sheet. It is nonzero, so an overprint that ignored the origin would
// miss the rows wiersz looks for.
constexpr double X0 = 20, Y0 = 30;
// The calibration of the tests: pitch 5, rows 10, 20, ... 90.
constexpr double s = 5;
// The value of calibration key i. Key 20 is the pitch; for the others the integer division gives
// an odd key and the even key after it the same value: P(7) is 6 / 2 * 10 = 30, and P(8) is 7 / 2
// * 10 = 30 as well.
double P(int i) { return i == 20 ? s : (i - 1) / 2 * 10.0; }

class BankTransferOverprintTest : public ProgramFolderTest {
 protected:
  // Writes keys 0 to 25 with a decimal comma and turns the three options off, so a test has to
  // switch on the marker, currency code or symbol it expects. The recipient name is longer than 27
  // characters, which lets the same data show both the cut in cells and the uncut whole line.
  void SetUp() override {
    ProgramFolderTest::SetUp();
    for (int i = 0; i <= 25; ++i) ustaw(QString::number(i), QString::number(P(i)).replace('.', ','));
    for (const char* klucz : {"pw", "waluta", "symbol"})
      ustaw(QString::fromLatin1(klucz), QStringLiteral("0"));
    // "Drukuj w kratkach": one character per cell, as on the full form.
    zadanie.cells = 1;
    zadanie.transfer.mode = PaymentMode::Transfer;
    zadanie.transfer.printDate = false;
    TransferCharacters& z = zadanie.transfer.characters;
    z.dost_nazwa = QStringLiteral("Jan Kowalski z Łodzi i okolic bez końca");
    z.dost_adres = QStringLiteral("Piotrkowska 12");
    z.dost_lk = QStringLiteral("27");
    z.dost_bank = QStringLiteral("11402004");
    z.dost_konto = QStringLiteral("0000320201234567");
    z.my_nazwa = QStringLiteral("Nasza Firma");
    z.my_adres = QStringLiteral("Warszawa");
    z.my_lk = QStringLiteral("61");
    z.my_bank = QStringLiteral("10901014");
    z.my_konto = QStringLiteral("0000000112233445");
    z.tytulem = QStringLiteral("Faktura 7");
    z.tytulemcd = QStringLiteral("marzec");
    z.znaki_waluty = QStringLiteral("EUR");
    z.kwota = QStringLiteral("1250,40");
    zadanie.transfer.text.data = QStringLiteral("15.03.2024");
  }

  void ustaw(const QString& klucz, const QString& wartosc) {
    zapisz_ini(QStringLiteral("parametry_nadruku"), klucz, wartosc, ini());
  }

  // Prints one copy at the origin (X0, Y0). PodgladCzyWydruk 1 marks a printer run, so the texts
  // go to the surface passed in, not to a preview page.
  void drukuj() {
    PrintCopy k;
    k.rozX = X0;
    k.rozY = Y0;
    k.PodgladCzyWydruk = 1;
    BankTransferOverprint().DrukujSameZnaki(zadanie, k, kartka);
  }

  // The texts at the row's y of the copy as "text@x", left to right, x in
  // the copy rounded to a tenth of a millimetre.
  QStringList wiersz(double y) const {
    // The pairs sort by x first, so the result does not depend on the order in which the overprint
    // draws. The y must match within 1e-9: a text at 29 is not part of the row at 30.
    QList<std::pair<double, QString>> w;
    for (const DrawCall& c : kartka.calls()) {
      if (c.kind == DrawCall::Kind::Text && std::abs(c.y1 - Y0 - y) < 1e-9) w.append({c.x1 - X0, c.text});
    }
    std::sort(w.begin(), w.end());
    QStringList out;
    for (const auto& [x, t] : w) out << QStringLiteral("%1@%2").arg(t).arg(std::round(x * 10) / 10);
    return out;
  }
  // Joins the row without separators, so one text per character and one whole text give the same
  // string. Tests that care about the split check wiersz as well.
  QString tekst(double y) const {
    QString t;
    for (const QString& e : wiersz(y)) t += e.section(QLatin1Char('@'), 0, 0);
    return t;
  }

  RecordingSurface kartka{297, 210};
  PrintJob zadanie;
};

// With pitch 5, the zero-based cell n starts at 1 + 5n in the name rows and 1.5 + 5n in the bank
// and account cells: cell 9 is at 46.5 and cell 25 at 126.5. Spaces take a cell too, which is why
// the name ends at "okol". The font size of 14 in the settings must not change the 9 points.
TEST_F(BankTransferOverprintTest, TheStandardModePutsEveryCharacterInItsCell) {
  zapisz_ini(QStringLiteral("wydruk"), QStringLiteral("czcionkarozmiar"), QStringLiteral("14"), ini());
  drukuj();

  // Recipient account row: check digits in cells 1-2 from x 1, the bank in
  // 3-10 and the account in 11-26 from x 1.5.
  const QStringList konto = wiersz(P(7));
  ASSERT_EQ(konto.size(), 26);
  EXPECT_EQ(konto[0], "2@1");
  EXPECT_EQ(konto[1], "7@6");
  EXPECT_EQ(konto[2], "1@11.5");
  EXPECT_EQ(konto[9], "4@46.5");
  EXPECT_EQ(konto[10], "0@51.5");
  EXPECT_EQ(konto[25], "7@126.5");
  EXPECT_EQ(tekst(P(7)), "27114020040000320201234567");
  EXPECT_EQ(tekst(P(11)), "61109010140000000112233445");

  // Names and titles are cut after 27 cells.
  const QStringList nazwa = wiersz(P(3));
  EXPECT_EQ(nazwa.first(), "J@1");
  EXPECT_EQ(tekst(P(3)), "Jan Kowalski z Łodzi i okol");
  EXPECT_EQ(nazwa.last(), QStringLiteral("l@%1").arg(1 + 26 * s));
  EXPECT_EQ(tekst(P(5)), "Piotrkowska 12");
  EXPECT_EQ(tekst(P(13)), "Nasza Firma");
  EXPECT_EQ(tekst(P(15)), "Warszawa");
  EXPECT_EQ(tekst(P(17)), "Faktura 7");
  EXPECT_EQ(tekst(P(19)), "marzec");
  // The amount is one piece; nothing else on its row without the options.
  EXPECT_EQ(wiersz(P(9)), QStringList{QStringLiteral("1250,40@%1").arg(15 * s + 1.5)});

  // Always 9 points bold.
  for (const DrawCall& c : kartka.calls()) {
    if (c.kind != DrawCall::Kind::Text) continue;
    EXPECT_DOUBLE_EQ(c.fontSize, 9);
    EXPECT_TRUE(c.fontBold);
  }
  EXPECT_TRUE(msgs.shown.empty());
}

// Check digits and bank fill 10 cells, so 17 letters, A to Q, fit in the row's 27. The next 8, R
// to Y, start again at x 1.5 on the row at 29, and Z, the 26th, is dropped.
TEST_F(BankTransferOverprintTest, ALongRecipientAccountContinuesOnTheSecondRowAndIsCutAt25) {
  zadanie.transfer.characters.dost_konto = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  drukuj();
  EXPECT_EQ(tekst(P(7)), "2711402004ABCDEFGHIJKLMNOPQ");
  EXPECT_EQ(wiersz(29),
            (QStringList{"R@1.5", "S@6.5", "T@11.5", "U@16.5", "V@21.5", "W@26.5", "X@31.5", "Y@36.5"}));
}

// In a deposit my_konto carries the amount in words, and the cleared check digits and bank leave
// nothing else on that row. The first letter is at 10 * 5 + 1.5 = 51.5. The words have 35
// characters, so the cut after 27 loses the last 8. The marker stands at 46.5, one cell to the
// right of its place for a transfer.
TEST_F(BankTransferOverprintTest, ADepositPrintsTheWordsFromCellElevenCutAfter27) {
  zadanie.transfer.mode = PaymentMode::Deposit;
  TransferCharacters& z = zadanie.transfer.characters;
  z.my_lk.clear();
  z.my_bank.clear();
  z.my_konto = QStringLiteral("jed*dwa*pie*zer*sze*sie*osi* 40/100");
  ustaw(QStringLiteral("pw"), QStringLiteral("1"));
  drukuj();
  const QStringList slowa = wiersz(P(11));
  ASSERT_EQ(slowa.size(), 27);
  EXPECT_EQ(slowa.first(), QStringLiteral("j@%1").arg(10 * s + 1.5));
  EXPECT_EQ(tekst(P(11)), z.my_konto.left(27));
  EXPECT_TRUE(wiersz(P(9)).contains(QStringLiteral("X@%1").arg(9 * s + 1.5)));

  // Whole lines: the words alone from x 1.5.
  kartka.clear();
  zadanie.cells = 0;
  drukuj();
  EXPECT_EQ(wiersz(P(11)), QStringList{QStringLiteral("%1@1.5").arg(z.my_konto)});
}

// Without "Drukuj w kratkach" the overprint writes whole lines, as the full
// form does.
TEST_F(BankTransferOverprintTest, TheNonStandardModeWritesWholeLines) {
  // With capitals switched on, the name also shows that whole lines are not cut at 27 characters
  // and that Ł and Ń are converted.
  zapisz_ini(QStringLiteral("wydruk"), QStringLiteral("duzelitery"), QStringLiteral("1"), ini());
  zadanie.cells = 0;
  drukuj();
  EXPECT_EQ(wiersz(P(7)), QStringList{QStringLiteral("27 11402004 0000320201234567@%1").arg(3 * s + 1.5)});
  EXPECT_EQ(wiersz(P(11)), QStringList{"61 10901014 0000000112233445@1.5"});
  EXPECT_EQ(wiersz(P(3)), QStringList{"JAN KOWALSKI Z ŁODZI I OKOLIC BEZ KOŃCA@1"});
  EXPECT_EQ(wiersz(P(19)), QStringList{"MARZEC@1"});
  EXPECT_EQ(wiersz(P(9)), QStringList{QStringLiteral("1250,40@%1").arg(15 * s + 1.5)});
}

// With pitch 5 the transfer marker is at 8 * 5 + 1.5 = 41.5, the currency letters are in cells of
// their own from 56.5, and the amount is still at 76.5. Symbol and date are single texts below the
// last row, at y 98.5 and 100.
TEST_F(BankTransferOverprintTest, MarkerCurrencyCodeAndDateFollowTheirOptions) {
  ustaw(QStringLiteral("pw"), QStringLiteral("1"));
  ustaw(QStringLiteral("waluta"), QStringLiteral("1"));
  ustaw(QStringLiteral("symbol"), QStringLiteral("1"));
  ustaw(QStringLiteral("jakisymbol"), QStringLiteral("06"));
  zadanie.transfer.printDate = true;
  drukuj();
  EXPECT_EQ(wiersz(P(9)), (QStringList{QStringLiteral("X@%1").arg(8 * s + 1.5), "E@56.5", "U@61.5", "R@66.5",
                                       QStringLiteral("1250,40@%1").arg(15 * s + 1.5)}));
  EXPECT_EQ(wiersz(P(19) + 8.5), QStringList{QStringLiteral("06@%1").arg(25 * s + 1.5)});
  EXPECT_EQ(wiersz(P(19) + 10), QStringList{QStringLiteral("15.03.2024@%1").arg(s + 1.5)});
}

// Key 7 places the recipient account row. One unreadable value stops the whole overprint: there is
// a single message, and not even the rows with good values are drawn.
TEST_F(BankTransferOverprintTest, ABadCalibrationValueIsReportedAndNothingIsPrinted) {
  ustaw(QStringLiteral("7"), QStringLiteral("x"));
  drukuj();
  ASSERT_EQ(msgs.shown.size(), 1u);
  EXPECT_TRUE(msgs.shown[0].text.endsWith("; Klasa: clsWydruk1;Funkcja:wypelnij_pola"));
  EXPECT_TRUE(kartka.texts().isEmpty());
}

}  // namespace
