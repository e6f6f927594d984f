/*
 * Checks the ZUS payment printout: the full form, the overprint of data alone, the calibration
 * sheet, the way through the print dialog, and a real CUPS-PDF queue. The drawing tests edit the
 * payment in stan_zus_us() and the ini settings, draw through zusPrintOfState, then look up the
 * recorded calls in `rys` by their place in millimetres. The screen tests click the print button
 * of ZusWindow, which hands a PrintJob to a PrintDialog; printing then draws both copies and
 * stores the document. State and settings have to be in place before a drawing starts, and `rys`
 * has to be cleared between two drawings in one test.
 */
#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QLineEdit>
#include <QListWidget>
#include <QPageLayout>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <functional>

#include "storage/AppState.h"
#include "storage/IniFile.h"
#include "widgets/ScreenRegistry.h"
#include "printing/AfterPrint.h"
#include "printing/CalibrationSheet.h"
#include "printing/PrintDialog.h"
#include "printing/PrintPreviewWindow.h"
#include "printing/PrintService.h"
#include "printing/PrintJob.h"
#include "printing/PrintPlan.h"
#include "printing/PrintingClasses.h"
#include "printing/RecordingSurface.h"
#include "printing/SystemPrintService.h"
#include "tests/support/CupsPdfQueue.h"
#include "tests/support/DatabaseRows.h"
#include "tests/support/ProgramFolderFixture.h"
#include "tests/support/ReplayedDrawing.h"
#include "tests/zus_tax/PrintoutFixture.h"
#include "tests/zus_tax/TestPrinter.h"
#include "tests/zus_tax/ZusSample.h"
#include "zus_tax/Registration.h"
#include "zus_tax/ZusFormPrint.h"
#include "zus_tax/ZusOverprint.h"
#include "zus_tax/ZusRecord.h"
#include "zus_tax/ZusTaxState.h"
#include "zus_tax/ZusWindow.h"

namespace {

using K = DrawCall::Kind;

// Passed as the fill colour of the form; the tests expect it on the dashed outline and on the
// form's title, while the data are expected in 0, black.
constexpr int kSzary = 14737632;

// The payment lives in the shared program state, not in the fixture, so a test edits stan_zus_us()
// and the next pelny() or nadruk() picks the change up. `pola` works the same way for the box
// settings.
class ZusPrintoutTest : public PrintoutTest {
 protected:
  void SetUp() override {
    PrintoutTest::SetUp();
    ZusTaxState& s = stan_zus_us();
    s.biezacy_zus = przykladowy_zus();
    // The same day as the date of the sample payment and the date text in `pola`.
    stan().data_startu = QDate(2009, 3, 5);
  }

  // Draws one copy of the whole form with its origin at (10, 10) mm. `przebiegt` picks the copy:
  // with 1 the right-hand strip names the bank, with 2 the payer.
  void pelny(int przebiegt = 1) {
    ZusFormPrint().DrukujWydrukZus(zusPrintOfState(pola), 10, 10, false, rys, 1, kSzary, 0, 4.86, przebiegt);
  }
  // Shows the screen with a payment typed in; its print opens a print
  // dialog on `drukarka`, and `sent` (when given) gets the job it hands.
  static void typeInPayment(ZusWindow& ekran, PrintService& drukarka, PrintJob* sent = nullptr) {
    ekran.show();
    // The hook keeps a reference to `drukarka` and the raw `sent` pointer, so both have to outlive
    // the screen; the tests declare them before it.
    ekran.pokaz_dialog_wydruku = [&drukarka, sent](ZusWindow* e, PrintJob zadanie) {
      // The copy for the test has to be taken here, because the job is moved into the dialog
      // below.
      if (sent) *sent = zadanie;
      CallingScreen wolajacy;
      wolajacy.okno = e;
      auto* d = new PrintDialog(drukarka, std::move(zadanie), wolajacy);
      // The dialog frees itself after closing, so the pointer openDialog() returns is borrowed and
      // must not be deleted by a test.
      d->setAttribute(Qt::WA_DeleteOnClose);
      d->show();
    };
    ekran.payerNameBox->setText("Firma Kowalski");
    ekran.payerNameContBox->setText("Kraków");
    ekran.nipBox->setText("123-456-78-90");
    ekran.payerCheckDigitsBox->setText("38");
    ekran.payerBankBox->setText("10201026");
    ekran.payerAccountBox->setText("0000111122223333");
    ekran.amountBox->setText("99,00");
  }
  // Finds the dialog among Qt's top-level widgets, since the hook keeps no pointer to it. It
  // returns the last match, or null when no print dialog exists, so callers assert on the result.
  static PrintDialog* openDialog() {
    PrintDialog* dialog = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (auto* d = qobject_cast<PrintDialog*>(w)) dialog = d;
    }
    return dialog;
  }
  // Takes the same origin and arguments as pelny(1), so a difference between the two drawings
  // comes from the class, the state or the settings.
  void nadruk() { ZusOverprint().DrukujWydrukZus(zusPrintOfState(pola), 10, 10, false, rys, 1, kSzary, 0, 4.86, 1); }

  // Whole texts, with the date printed.
  BoxSettings pola{false, true, QStringLiteral("05.03.2009")};
};

TEST_F(ZusPrintoutTest, TheFullFormDrawsItsFrameStripsAndCellRowsAtTheCopyOrigin) {
  pelny(1);
  // Frame: the dashed outline of the copy, the main frame, the stamp circle.
  const auto zarys = prostokaty(10, 10, 159.1, 116);
  // The arguments are two opposite corners, so the outline is 149.1 mm wide and 106 mm high. That
  // height is also the distance between the two copies on a printed sheet.
  ASSERT_EQ(zarys.size(), 1u);
  EXPECT_TRUE(zarys[0].dashed);
  EXPECT_EQ(zarys[0].color, kSzary);
  ASSERT_EQ(prostokaty(17, 13, 152, 90).size(), 1u);
  EXPECT_FALSE(prostokaty(17, 13, 152, 90)[0].dashed);
  EXPECT_EQ(prostokaty(17, 91.1, 85.5, 114.9).size(), 1u);
  const auto kolo = wywolania([](const DrawCall& c) { return c.kind == K::Circle; });
  ASSERT_EQ(kolo.size(), 1u);
  EXPECT_TRUE(blisko(kolo[0].x1, 120) && blisko(kolo[0].y1, 103.1) && blisko(kolo[0].x2, 7));
  EXPECT_TRUE(kolo[0].dashed);

  // The title strips along both edges, the bank's copy first.
  EXPECT_EQ(paski_w(13, 10), QStringList{"Polecenie przelewu/wpłata gotówkowa"});
  EXPECT_EQ(paski_w(154.1, 10), QStringList{"    Odcinek dla banku   "});
  const DrawCall* tytul = tekst("Zakład Ubezpieczeń Społecznych");
  ASSERT_TRUE(tytul);
  EXPECT_TRUE(blisko(tytul->x1, 20) && blisko(tytul->y1, 15.5));
  EXPECT_EQ(tytul->fontSize, 11);
  EXPECT_TRUE(tytul->fontBold);
  EXPECT_EQ(tytul->color, kSzary);
  EXPECT_EQ(teksty_w(133.5, 113), QStringList{"za błędy płatnika"});
  EXPECT_EQ(teksty_w(78, 80.3), QStringList{"12.Nr decyzji/umowy/tytułu wykonawczego"});

  // Cell rows: the ZUS account row of 26 cells with its dividers and the
  // ticks of its groups; the decision row ticked at every boundary.
  EXPECT_EQ(prostokaty(17, 32, 147, 37.6).size(), 1u);
  // Vertical lines strictly inside the row, its two ends left out. The row runs from 17 to 147 mm,
  // which is 26 cells of 5 mm, hence 25 inner dividers.
  const auto dzielniki = wywolania([](const DrawCall& c) {
    return c.kind == K::Line && blisko(c.y1, 32) && blisko(c.y2, 37.6) && blisko(c.x1, c.x2) && c.x1 > 17 &&
           c.x1 < 147;
  });
  EXPECT_EQ(dzielniki.size(), 25u);
  // Collects the centres of the group ticks of a row whose bottom edge is `dol`. A tick is a
  // filled bar 1 mm wide standing on that edge and covering the lowest third of the 5.6 mm row:
  // for 37.6 it reaches up to 35.7333. Adding 0.5 to its left side gives the cell boundary it sits
  // on.
  const auto znaczniki = [&](double dol) {
    std::vector<double> x;
    for (const DrawCall& c : wywolania([&](const DrawCall& c) {
           return c.kind == K::Rectangle && c.filled && blisko(c.y1, dol) && blisko(c.y2, dol - 5.6 + 3.7333);
         })) {
      EXPECT_TRUE(blisko(c.x2 - c.x1, 1));
      x.push_back(c.x1 + 0.5);
    }
    return x;
  };
  // Boundaries after cells 2, 6, 10, 14 and 18: for example 17 + 2 * 5 = 27 and 17 + 18 * 5 = 107.
  EXPECT_EQ(znaczniki(37.6), (std::vector<double>{27, 47, 67, 87, 107}));
  // Bottom of the last row of boxes: 16 ticks of the decision, 1 of the declaration.
  EXPECT_EQ(znaczniki(88.4).size(), 17u);
  EXPECT_EQ(prostokaty(142, 90, 152, 95.6).size(), 1u);  // symbol

  // The payer's copy.
  rys.clear();
  pelny(2);
  EXPECT_EQ(paski_w(154.1, 10), QStringList{"Odcinek dla  płatnika"});
}

TEST_F(ZusPrintoutTest, TheTransferOrDepositMarkCrossesWOrPAndTheCurrencyIsPln) {
  for (const int tryb : {0, 1}) {
    SCOPED_TRACE(tryb);
    stan_zus_us().tryb_wplaty_zus = static_cast<PaymentMode>(tryb);
    rys.clear();
    pelny();
    // Both letters are printed in either mode; the mode only decides which of them gets the X,
    // drawn after the letter at the same spot.
    EXPECT_EQ(teksty_w(58, 41), (tryb == 0 ? QStringList{"W", "X"} : QStringList{"W"}));
    EXPECT_EQ(teksty_w(63, 41), (tryb == 1 ? QStringList{"P", "X"} : QStringList{"P"}));
    EXPECT_EQ(w_kratkach(73, 41, 5, 3), "PLN");
    const DrawCall* w = tekst("W");
    ASSERT_TRUE(w);
    EXPECT_EQ(w->fontSize, 12);
    EXPECT_FALSE(w->fontBold);
    EXPECT_EQ(w->color, 0);
    const DrawCall* x = tekst("X");
    ASSERT_TRUE(x);
    EXPECT_EQ(x->fontSize, 13);
    EXPECT_TRUE(x->fontBold);
  }
}

TEST_F(ZusPrintoutTest, TheDataGoIntoTheirCellsOrWholeAsTheBoxSettingSays) {
  zapisz_ini("wydruk", "czcionkarodzaj", "Courier new CE", ini());
  zapisz_ini("wydruk", "czcionkarozmiar", "10", ini());
  for (const int kratki : {0, 1}) {
    SCOPED_TRACE(kratki);
    // Switches only the fields listed under "The box setting" below; the ones before them are
    // expected in cells in both rounds.
    pola.cells = kratki == 1;
    rys.clear();
    pelny();
    // Always one character a cell.
    EXPECT_EQ(w_kratkach(18, 32.8, 5, 26), "83101010230000261395100000");
    EXPECT_EQ(w_kratkach(93, 41, 5, 7), "1234,50");
    EXPECT_EQ(w_kratkach(73, 75.2, 5, 1), "R");
    EXPECT_EQ(w_kratkach(83, 75.2, 5, 9), "351234567");
    EXPECT_EQ(w_kratkach(18, 83.6, 5, 1), "S");
    EXPECT_EQ(w_kratkach(28, 83.6, 5, 2), "01");
    EXPECT_EQ(w_kratkach(43, 83.6, 5, 2), "03");
    EXPECT_EQ(w_kratkach(53, 83.6, 5, 4), "2009");
    EXPECT_EQ(w_kratkach(143, 90.8, 5, 2), "ZU");
    // The box setting.
    if (kratki == 1) {
      // The space takes a cell of its own, which makes 5 + 1 + 8 = 14 cells.
      EXPECT_EQ(w_kratkach(18, 58.3, 5, 14), "Firma Kowalski");
      EXPECT_EQ(w_kratkach(18, 75.2, 5, 10), "1234567890");
      EXPECT_EQ(w_kratkach(68, 49.8, 5, 16), "0000111122223333");
      EXPECT_EQ(w_kratkach(78, 83.6, 5, 5), "DEC 7");
    } else {
      EXPECT_EQ(teksty_w(18, 58.3), QStringList{"Firma Kowalski"});
      EXPECT_EQ(teksty_w(18, 66.8), QStringList{"Kraków Długa 5/7"});
      EXPECT_EQ(teksty_w(18, 75.2), QStringList{"1234567890"});
      EXPECT_EQ(teksty_w(18, 49.8), QStringList{"12"});
      EXPECT_EQ(teksty_w(28, 49.8), QStringList{"10201026"});
      EXPECT_EQ(teksty_w(68, 49.8), QStringList{"0000111122223333"});
      EXPECT_EQ(teksty_w(78, 83.6), QStringList{"DEC 7"});
    }
    const DrawCall* kwota = tekst("1");
    ASSERT_TRUE(kwota);
    EXPECT_EQ(kwota->fontName, "Courier new CE");
    EXPECT_EQ(kwota->fontSize, 10);
    EXPECT_TRUE(kwota->fontBold);
    EXPECT_EQ(kwota->color, 0);
  }

  // The date, when "Data" is ticked, at size 10 in black.
  const DrawCall* data = tekst("05.03.2009");
  ASSERT_TRUE(data);
  EXPECT_TRUE(blisko(data->x1, 25) && blisko(data->y1, 92));
  EXPECT_EQ(data->fontSize, 10);
  EXPECT_FALSE(data->fontBold);

  // A deposit: the amount in words from the account cell 11, capitals on
  // request, no date.
  zapisz_ini("wydruk", "duzelitery", "1", ini());
  pola.cells = false;
  pola.printDate = false;
  // With the check digits and the bank number empty, the two cells before the account must stay
  // blank, and only the words in the account field are printed.
  stan_zus_us().biezacy_zus.lkplatnik.clear();
  stan_zus_us().biezacy_zus.bankplatnik.clear();
  stan_zus_us().biezacy_zus.rachunekplatnik = "jed*dwa*trz*czt* 50/100";
  rys.clear();
  pelny();
  // The words keep their small letters although "duzelitery" is on; the payer's name and address
  // below do turn into capitals.
  EXPECT_EQ(teksty_w(68, 49.8), QStringList{"jed*dwa*trz*czt* 50/100"});
  EXPECT_TRUE(teksty_w(18, 49.8).isEmpty());
  EXPECT_TRUE(teksty_w(28, 49.8).isEmpty());
  EXPECT_EQ(teksty_w(18, 58.3), QStringList{"FIRMA KOWALSKI"});
  EXPECT_EQ(teksty_w(18, 66.8), QStringList{"KRAKÓW DŁUGA 5/7"});
  EXPECT_FALSE(tekst("05.03.2009"));
}

TEST_F(ZusPrintoutTest, TheOverprintPutsTheDataWhereTheCalibrationSays) {
  // Offsets 2 and 3 mm, rows 2..9 at 20, 30, ..., 90 mm, cells 5.08 mm.
  zapisz_ini("nadruk_zus", "0", "2", ini());
  zapisz_ini("nadruk_zus", "1", "3", ini());
  for (int n = 2; n <= 9; ++n) zapisz_ini("nadruk_zus", QString::number(n), QString::number(n * 10), ini());
  // The settings hold a decimal comma, and the positions expected below depend on it being read as
  // 5.08.
  zapisz_ini("nadruk_zus", "11", "5,08", ini());
  for (const char* k : {"rachunek", "waluta", "pw", "symbol"}) zapisz_ini("nadruk_zus", k, "1", ini());
  // Set to a size the overprint must not follow: its texts are expected at 9, bold, whatever this
  // setting says.
  zapisz_ini("wydruk", "czcionkarozmiar", "14", ini());
  // Left edge of cell k: copy origin 10, offset 2, a fixed 10.5, then k cells. Cell 1 starts at 10
  // + 2 + 10.5 + 5.08 = 27.58 mm. Row n lies at the origin plus its own setting plus offset 3, so
  // row 2 is at 10 + 20 + 3 = 33 mm.
  const auto kx = [](int k) { return 10 + 2 + 10.5 + k * 5.08; };
  const auto wy = [](int n) { return 10 + n * 10 + 3; };

  // A document keeps the whole account; a template keeps it split. Both
  // print alike.
  ZusPayment szablon = przykladowy_zus();
  szablon.lkkontozus = "83";
  szablon.rachkontozus = "101010230000261395100000";
  // The sample holds all 26 digits in rachkontozus and leaves lkkontozus empty, while the template
  // has 2 and 24 digits in the two fields. Either way the check digits must start at cell 1 and
  // the rest at cell 3.
  for (const ZusPayment& d : {przykladowy_zus(), szablon}) {
    stan_zus_us().biezacy_zus = d;
    pola.cells = false;
    rys.clear();
    nadruk();
    EXPECT_EQ(teksty_w(kx(1), wy(2)), QStringList{"83"});
    EXPECT_EQ(teksty_w(kx(3), wy(2)), QStringList{"101010230000261395100000"});
  }
  // `rys` was cleared in each round, so from here on the checks read the drawing of the template,
  // the last one made.
  EXPECT_EQ(teksty_w(kx(16), wy(3)), QStringList{"1234,50"});
  EXPECT_EQ(w_kratkach(kx(12), wy(3), 5.08, 3), "PLN");
  EXPECT_EQ(teksty_w(kx(9), wy(3)), QStringList{"X"});
  EXPECT_EQ(teksty_w(kx(1), wy(4)), QStringList{"12"});
  EXPECT_EQ(teksty_w(kx(3), wy(4)), QStringList{"10201026"});
  EXPECT_EQ(teksty_w(kx(11), wy(4)), QStringList{"0000111122223333"});
  EXPECT_EQ(teksty_w(kx(1), wy(5)), QStringList{"Firma Kowalski"});
  EXPECT_EQ(teksty_w(kx(1), wy(6)), QStringList{"Kraków Długa 5/7"});
  EXPECT_EQ(teksty_w(kx(1), wy(7)), QStringList{"1234567890"});
  EXPECT_EQ(teksty_w(kx(12), wy(7)), QStringList{"R"});
  EXPECT_EQ(teksty_w(kx(14), wy(7)), QStringList{"351234567"});
  EXPECT_EQ(teksty_w(kx(1), wy(8)), QStringList{"S"});
  EXPECT_EQ(teksty_w(kx(3), wy(8)), QStringList{"01"});
  EXPECT_EQ(teksty_w(kx(6), wy(8)), QStringList{"03"});
  EXPECT_EQ(teksty_w(kx(8), wy(8)), QStringList{"2009"});
  EXPECT_EQ(teksty_w(kx(13), wy(8)), QStringList{"DEC 7"});
  EXPECT_EQ(teksty_w(kx(26), wy(9)), QStringList{"ZU"});
  EXPECT_EQ(teksty_w(kx(2), wy(9) + 1.5), QStringList{"05.03.2009"});
  for (const DrawCall& c : wywolania([](const DrawCall& c) { return c.kind == K::Text; })) {
    EXPECT_EQ(c.fontSize, 9);
    EXPECT_TRUE(c.fontBold);
    EXPECT_EQ(c.color, 0);
  }
  // Nothing but the data.
  EXPECT_TRUE(wywolania([](const DrawCall& c) { return c.kind != K::Text; }).empty());

  // In cells, a deposit: one character a cell, the mark on cell 10.
  pola.cells = true;
  stan_zus_us().tryb_wplaty_zus = PaymentMode::Deposit;
  rys.clear();
  nadruk();
  EXPECT_EQ(w_kratkach(kx(1), wy(5), 5.08, 14), "Firma Kowalski");
  EXPECT_EQ(w_kratkach(kx(1), wy(2), 5.08, 26), "83101010230000261395100000");
  EXPECT_EQ(teksty_w(kx(10), wy(3)), QStringList{"X"});

  // The blank carries the currency, the mark, the symbol and the account.
  for (const char* k : {"rachunek", "waluta", "pw", "symbol"}) zapisz_ini("nadruk_zus", k, "0", ini());
  rys.clear();
  nadruk();
  // In cells these single letters could come only from "PLN", from the mark and from the symbol
  // "ZU"; the other sample texts have none of them.
  for (const char* t : {"P", "X", "Z"}) EXPECT_FALSE(tekst(QString::fromLatin1(t))) << t;
  EXPECT_TRUE(wywolania([&](const DrawCall& c) { return blisko(c.y1, wy(2)); }).empty());
  // The amount shares row 3 with the currency and the mark, and must stay when those two are
  // switched off.
  EXPECT_EQ(w_kratkach(kx(16), wy(3), 5.08, 7), "1234,50");
  EXPECT_TRUE(msgs.shown.empty());
}

// In cells, every character of the overprint but the date starts at the
// top-left corner of a cell outline of the calibration sheet.
TEST_F(ZusPrintoutTest, TheCalibrationSheetHasACellUnderEveryCharacterOfTheOverprint) {
  // Uneven values, one of them negative, so that a sheet which ignored an offset or used a fixed
  // cell width would miss the characters.
  zapisz_ini("nadruk_zus", "0", "2,5", ini());
  zapisz_ini("nadruk_zus", "1", "-1,5", ini());
  for (int n = 2; n <= 9; ++n) zapisz_ini("nadruk_zus", QString::number(n), QString::number(n * 11), ini());
  zapisz_ini("nadruk_zus", "11", "4,9", ini());
  for (const char* k : {"rachunek", "waluta", "pw", "symbol"}) zapisz_ini("nadruk_zus", k, "1", ini());
  pola.cells = true;
  // The date is printed as one text outside the cells, so it would match no outline on the sheet.
  pola.printDate = false;
  nadruk();
  const std::vector<DrawCall> znaki = wywolania([](const DrawCall& c) { return c.kind == K::Text; });
  // Keeps the loop below from passing on an empty drawing. The two account rows alone give 26 + 26
  // characters, and the amount, currency and mark add 7 + 3 + 1, which makes 63.
  ASSERT_GT(znaki.size(), 60u);

  RecordingSurface arkusz;
  // The sheet takes its grid from the same ini file as the overprint, so the two can differ only
  // in how they work out the positions.
  rysuj_arkusz_kalibracyjny(arkusz, siatka_nadruku_zus(ini()));
  for (const DrawCall& z : znaki) {
    const bool trafia = std::any_of(arkusz.calls().begin(), arkusz.calls().end(), [&](const DrawCall& c) {
      return c.kind == K::Rectangle && blisko(c.x1, z.x1) && blisko(c.y1, z.y1) && blisko(c.x2 - c.x1, 4.9);
    });
    EXPECT_TRUE(trafia) << z.text.toStdString() << " at " << z.x1 << ", " << z.y1;
  }
}

// Rows are drawn in order and a row's setting is read when its turn comes, so a bad value in row 8
// leaves the rows above it printed. The error is shown once and the rest of the copy is dropped.
TEST_F(ZusPrintoutTest, ACalibrationValueThatIsNoNumberStopsTheOverprintThere) {
  zapisz_ini("nadruk_zus", "8", "osiem", ini());
  nadruk();
  EXPECT_TRUE(rys.texts().contains("1234567890"));  // row 7 came before
  EXPECT_FALSE(rys.texts().contains("S"));
  EXPECT_FALSE(rys.texts().contains("DEC 7"));
  ASSERT_EQ(msgs.shown.size(), 1u);
  EXPECT_TRUE(msgs.shown[0].text.endsWith("; Klasa: claNadrukZus;Funkcja:wypelnij_pola"));
}

TEST_F(ZusPrintoutTest, TheScreenPreviewsAndPrintsBothCopiesOnOnePortraitSheetAndStoresThePrintedDocument) {
  zarejestruj_ekrany_zus_tax();
  JednaDrukarka drukarka;
  ZusWindow ekran;
  typeInPayment(ekran, drukarka);
  ekran.printButton->click();
  ASSERT_TRUE(msgs.shown.empty()) << msgs.texts_shown().join("|").toStdString();
  // The screen stays disabled while its print dialog is open and is expected enabled again after
  // the print.
  EXPECT_FALSE(ekran.isEnabled());

  PrintDialog* dialog = openDialog();
  ASSERT_TRUE(dialog);
  // The preview first: the same drawing on the preview page, nothing sent.
  dialog->preview();
  ASSERT_TRUE(PrintPreviewWindow::zaladowany());
  const RecordingSurface& podglad = PrintPreviewWindow::zaladowany()->strona(0).surface();
  // Each copy has exactly one dashed rectangle, its outline, so counting them counts the copies;
  // the dashed stamp circle is of another kind.
  EXPECT_EQ(std::count_if(podglad.calls().begin(), podglad.calls().end(),
                          [](const DrawCall& c) { return c.kind == K::Rectangle && c.dashed; }),
            2);
  EXPECT_TRUE(drukarka.strona.documents().empty());
  // A preview must not store the document; only the print below writes the row.
  EXPECT_EQ(db_count("kartotekazus"), 0);

  dialog->print();

  ASSERT_EQ(drukarka.strona.documents().size(), 1u);
  EXPECT_FALSE(drukarka.pozioma_);
  const std::vector<DrawCall>& strona = drukarka.strona.documents()[0];
  int zarysy = 0;
  double dol = 0;
  for (const DrawCall& c : strona) {
    if (c.kind == K::Rectangle && c.dashed) {
      ++zarysy;
      EXPECT_TRUE(blisko(c.x1, 10) && blisko(c.x2, 159.1));
      // The second copy starts one form height lower: 10 + 106 = 116.
      EXPECT_TRUE(blisko(c.y1, 10) || blisko(c.y1, 116));
    }
    // For a text only its starting point counts here; for other shapes the lower of the two y
    // values does. The limit checked below is the bottom of the second copy, 116 + 106 = 222.
    dol = std::max({dol, c.y1, c.kind == K::Text ? c.y1 : c.y2});
  }
  EXPECT_EQ(zarysy, 2);
  EXPECT_LE(dol, 222.0);
  EXPECT_TRUE(ekran.isEnabled());

  const QVariantMap r = db_row("SELECT * FROM kartotekazus");
  EXPECT_EQ(r["nazwaplatnik"].toString(), "Firma Kowalski");
  EXPECT_EQ(r["kwota"].toString(), "99,00");
  EXPECT_EQ(r["bufor"].toInt(), 0);
  EXPECT_EQ(db_count("kartotekazus"), 1);
}

// The printout is drawn from the job alone: the job the ZUS screen handed
// its print dialog, drawn again with no screen, no dialog and a fresh
// program state (only the program folder with its settings), paints the
// very page the print through the screen sent to the printer.
TEST_F(ZusPrintoutTest, TheJobAloneDrawsThePageThePrintThroughTheScreenSent) {
  zarejestruj_ekrany_zus_tax();
  JednaDrukarka drukarka;
  PrintJob zadanie;
  {
    // The block destroys the screen before the job is drawn again, so the second drawing cannot
    // lean on it. The printer and the job are declared outside because they are needed afterwards.
    ZusWindow ekran;
    typeInPayment(ekran, drukarka, &zadanie);
    // Both boxes are ticked before the click, because the job is made at that moment and has to
    // carry them.
    ekran.printDateBox->setChecked(true);
    ekran.boxedPrintBox->setChecked(true);
    ekran.printButton->click();
    ASSERT_TRUE(msgs.shown.empty()) << msgs.texts_shown().join("|").toStdString();
    PrintDialog* dialog = openDialog();
    ASSERT_TRUE(dialog);
    dialog->print();
  }
  ASSERT_EQ(drukarka.strona.documents().size(), 1u);
  const std::vector<DrawCall> przez_ekran = drukarka.strona.documents()[0];

  // Saved across the reset and put back, so that sciezka_ini() leads to the same settings as
  // during the first print.
  const QString katalog = stan().katalog_programu;
  wyczysc_klasy_wydruku();
  resetuj_stan();
  stan().katalog_programu = katalog;
  RecordingSurface kartka{210, 297};
  // Draws the copies from the print plan, which supplies origin, colours, cell pitch and copy
  // number; the document itself comes only from the job.
  for (PrintPlan::Step krok : plan_wydruku(zadanie.kind, sciezka_ini()).kopie) {
    ASSERT_EQ(krok.klasa, PrintingClass::ZusFormPrint);
    const PrintCopy& k = krok.kopia;
    ZusFormPrint().DrukujWydrukZus(zadanie.zus, k.rozX, k.rozY, k.ostatnia, kartka, 1, k.kolorwypelnienia,
                                   k.KolorLini, k.skok, k.przebiegt);
  }

  // A missing or doubled call is caught here, even where it would leave the picture unchanged, for
  // instance a line drawn twice.
  ASSERT_EQ(kartka.calls().size(), przez_ekran.size());
  const auto obraz = [](const std::vector<DrawCall>& kroki) {
    return obraz_rysunku(210, 297, [&](PrintSurface& s) { s.Replay(kroki); }, false);
  };
  const QImage wzor = obraz(przez_ekran);
  // Two blank pages would also be equal, so the reference page must first prove to be well
  // covered.
  EXPECT_GT(zamalowane_piksele(wzor), 10000);
  EXPECT_EQ(rozne_piksele(wzor, obraz(kartka.calls())), 0);
  // The screen's box settings went with the job.
  EXPECT_TRUE(zadanie.zus.cells);
  EXPECT_TRUE(zadanie.zus.printDate);
  EXPECT_EQ(zadanie.zus.amount, "99,00");
}

TEST_F(ZusPrintoutTest, ARealPrintThroughCupsPutsTheFormOnPaperWhereTheLayoutSays) {
  const auto kolejka = znajdz_kolejke_pdf();
  if (!kolejka)
    GTEST_SKIP() << "No CUPS-PDF printer queue: run scripts/cups_pdf.sh as root (make test does it)";
  zarejestruj_ekrany_zus_tax();
  // A name without spaces, so that it comes back from the PDF as one word, and different from run
  // to run: the remainder of the millisecond clock repeats only after 100,000 seconds, about 28
  // hours.
  const QString znacznik = QStringLiteral("ZUS%1").arg(QDateTime::currentMSecsSinceEpoch() % 100000000);
  stan_zus_us().biezacy_zus.nazwaplatnik = znacznik;
  // In cells the name would be split into single characters and the marker could not be found as a
  // word.
  pola.cells = false;
  // The job as the ZUS screen makes it: stored as printed.
  PrintJob zadanie;
  zadanie.kind = DocumentKind::Zus;
  zadanie.zus = zusPrintOfState(pola);
  // The document is captured by value, so the row stored is the payment as it was when the job was
  // made.
  zadanie.store = [dokument = stan_zus_us().biezacy_zus] { ZusRecord().zapisz_kartoteka(dokument); };

  SystemPrintService usluga;
  ASSERT_TRUE(usluga.drukarki().contains(kolejka->nazwa));
  PrintDialog dialog(usluga, zadanie);
  dialog.printerList()->setCurrentRow(usluga.drukarki().indexOf(kolejka->nazwa));
  // Drawing positions count from the corner of the printable area, not of the paper, so its left
  // and top edges are added to the places expected in the PDF.
  const QRectF obszar = usluga.drukarka().pageLayout().paintRect(QPageLayout::Point);
  // One second early, so that a file time rounded down to whole seconds does not fall before the
  // start.
  const QDateTime start = QDateTime::currentDateTime().addSecs(-1);
  dialog.print();
  EXPECT_TRUE(msgs.shown.empty()) << msgs.texts_shown().join("|").toStdString();

  const std::vector<PdfWord> slowa = czekaj_na_pdf(*kolejka, start, znacznik);
  ASSERT_FALSE(slowa.empty()) << "no PDF with the printed form in " << kolejka->katalog.toStdString();
  // The payer's name of both copies, one form height apart.
  std::vector<const PdfWord*> nazwy;
  for (const PdfWord& w : slowa) {
    if (w.text == znacznik) nazwy.push_back(&w);
  }
  ASSERT_EQ(nazwy.size(), 2u);
  EXPECT_NEAR(nazwy[0]->xMin, obszar.left() + 18 * kPtNaMm, 1.5);
  // 106 mm is about 300.5 points; the tolerance of 1.5 points is roughly half a millimetre.
  EXPECT_NEAR(nazwy[1]->yMin - nazwy[0]->yMin, 106 * kPtNaMm, 1.5);
  // The top of the word box depends on the font, so the test only asks that the box spans the
  // height of 58.3 mm, with 4 points to spare above.
  EXPECT_LT(nazwy[0]->yMin, obszar.top() + 58.3 * kPtNaMm + 4);
  EXPECT_GT(nazwy[0]->yMax, obszar.top() + 58.3 * kPtNaMm);
  // Printed texts of the form in their places.
  const PdfWord* kwota = find_word(slowa, QStringLiteral("03.Kwota"));
  ASSERT_TRUE(kwota);
  EXPECT_NEAR(kwota->xMin, obszar.left() + 93 * kPtNaMm, 1.5);
  EXPECT_NEAR(kwota->yMin, obszar.top() + 37.7 * kPtNaMm, 2);
  EXPECT_TRUE(find_word(slowa, QStringLiteral("Identyfikatora")));
  // Two copies on paper still make one stored document.
  EXPECT_EQ(db_count("kartotekazus"), 1);
}

}  // namespace
