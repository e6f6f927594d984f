/*
 * Checks where the full tax form and the overprint for a ready blank put their frames and data, by
 * drawing into a recording surface and asking what lies at given points. A test changes the shared
 * state, the ini settings or the box settings, clears the recording and draws again, because the
 * values are read when the form is drawn. The sheet tests send the form through the print dialog
 * to a test printer and check the place of the copies, the orientation and the stored record. The
 * last test prints through CUPS and measures the PDF.
 */
#include <gtest/gtest.h>
#include <QApplication>
#include <QDateTime>
#include <QListWidget>
#include <QPageLayout>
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
#include "printing/PrintJob.h"
#include "printing/PrintingClasses.h"
#include "printing/RecordingSurface.h"
#include "printing/SystemPrintService.h"
#include "tests/support/CupsPdfQueue.h"
#include "tests/support/DatabaseRows.h"
#include "tests/support/ProgramFolderFixture.h"
#include "tests/zus_tax/PrintoutFixture.h"
#include "tests/zus_tax/TestPrinter.h"
#include "tests/zus_tax/ZusSample.h"
#include "zus_tax/Registration.h"
#include "zus_tax/TaxFormPrint.h"
#include "zus_tax/TaxOverprint.h"
#include "zus_tax/ZusTaxState.h"

namespace {

using K = DrawCall::Kind;

// Cell pitch in millimetres. The form is 27 cells wide, so g is 131.22 and a form at x 10 ends at
// 141.22.
constexpr double k = 4.86;
constexpr double g = 27 * k;
constexpr int kTlo = 0xC0C0FF;
constexpr int kLinia = 0x0000A0;

TaxPayment przykladowy_skarbowy() {
  TaxPayment d;
  d.nazwaus = "Urząd Skarbowy Wola";
  d.nazwacdus = "Warszawa Skierniewicka 10";
  d.uslk = "53";
  d.usbank = "10101010";
  d.usrachunek = "0000222223000000";
  d.kwota = "150,00";
  d.lkplatnik = "12";
  d.bankplatnik = "10201026";
  d.rachunekplatnik = "0000111122223333";
  d.nazwaplatnik = "Firma Kowalski";
  d.nazwacdplatnik = "Kraków Długa 5/7";
  d.iduzup = "123456";
  d.typiduzup = "2";
  d.rokokresu = "09";
  d.typokresu = "M";
  d.nrokresu = "03";
  d.symbolformularza = "VAT7";
  d.identyfikacjazobowiazania = "zaległość";
  d.symbol = "07";
  return d;
}

class TaxPrintoutTest : public PrintoutTest {
 protected:
  // The state is shared between tests and some of them change it, so the payment and the mode are
  // set anew each time. The font is fixed too, since the overprint test checks its size of 10.
  void SetUp() override {
    PrintoutTest::SetUp();
    ZusTaxState& s = stan_zus_us();
    s.biezacy_skarbowy = przykladowy_skarbowy();
    s.tryb_wplaty_us = PaymentMode::Transfer;
    zapisz_ini("wydruk", "czcionkarodzaj", "Courier new CE", ini());
    zapisz_ini("wydruk", "czcionkarozmiar", "10", ini());
  }

  // Draws one full form at (10, 20) into rys; przebiegt is the copy number, from 1, and picks the
  // strip text. Recorded calls add up, so rys has to be cleared before another drawing is checked.
  void pelny(int przebiegt = 1) {
    TaxFormPrint().DrukujSkarbowy(taxPrintOfState(pola), 10, 20, false, rys, 1, kTlo, kLinia, k, przebiegt);
  }
  // Draws the overprint at the same origin. The calibration comes from the ini, so settings have
  // to be written before the call.
  void nadruk() { TaxOverprint().DrukujSkarbowy(taxPrintOfState(pola), 10, 20, false, rys, 1, kTlo, 0, k, 1); }

  // Whole texts, with the date printed.
  BoxSettings pola{false, true, QStringLiteral("05.03.2009")};
};

TEST_F(TaxPrintoutTest, TheFullFormDrawsBackgroundRowsBandsAndBoxesAtTheCopyOrigin) {
  pelny();
  const auto tlo = prostokaty(10, 20, 10 + g, 102);
  ASSERT_EQ(tlo.size(), 1u);
  EXPECT_TRUE(tlo[0].filled);
  EXPECT_EQ(tlo[0].fillColor, kTlo);
  // Nine white rows; the office account row with its bar at boundary 10.
  int biale = 0;
  for (const DrawCall& c : wywolania([](const DrawCall& c) { return c.kind == K::Rectangle; })) {
    if (c.filled && c.fillColor == 0xFFFFFF && blisko(c.x1, 10) && blisko(c.x2, 10 + g)) ++biale;
  }
  EXPECT_EQ(biale, 9);
  // The bar stands on boundary 10, where the 2 check digits and 8 bank digits end: 10 + 48.6 =
  // 58.6, with 0.4 to either side.
  EXPECT_EQ(prostokaty(10 + 10 * k - 0.4, 40, 10 + 10 * k + 0.4, 46).size(), 1u);
  // The amount row: filled cells 7, 10 and 14, no divider inside cells 7-15.
  for (const int c : {7, 10, 14})
    EXPECT_EQ(prostokaty(10 + c * k, 48.5, 10 + (c + 1) * k, 54.5).size(), 1u) << c;
  const auto dzielniki = wywolania(
      [](const DrawCall& c) { return c.kind == K::Line && blisko(c.y1, 48.5) && blisko(c.y2, 54.5); });
  // A row of 27 cells has 26 inner boundaries. Nine are left out around the filled part, so 6
  // lines remain before it and 11 after it.
  EXPECT_EQ(dzielniki.size(), 6u + 11u);
  // A band, the symbol box, the stamp box, the dashed cut lines and circle.
  const auto pas = prostokaty(10, 46, 10 + g, 46.4);
  ASSERT_EQ(pas.size(), 1u);
  EXPECT_EQ(pas[0].fillColor, kLinia);
  EXPECT_EQ(prostokaty(10 + 25 * k, 97, 10 + g, 102).size(), 1u);
  EXPECT_EQ(prostokaty(10, 97.5, 73, 116).size(), 1u);
  const auto ciete = wywolania([](const DrawCall& c) { return c.dashed && c.kind != K::Picture; });
  ASSERT_EQ(ciete.size(), 3u);
  EXPECT_EQ(ciete[2].kind, K::Circle);
  EXPECT_TRUE(blisko(ciete[2].x1, 111) && blisko(ciete[2].y1, 106.75));

  // Labels and the date.
  EXPECT_EQ(teksty_w(10.5, 20.5), QStringList{"Nazwa i adres organu podatkowego"});
  EXPECT_EQ(teksty_w(10 + 23 * k + 0.5, 20 + 95), QStringList{"K-kwartał,D-dekada"});
  EXPECT_EQ(teksty_w(15, 99), QStringList{"05.03.2009"});
}

TEST_F(TaxPrintoutTest, EachCopyHasItsStripAndTheModeMarkCrossesWOrP) {
  const char* kOdcinki[] = {"    Odcinek dla banku odbiorcy", "Odcinek dla  odbiorcy",
                            "Odcinek dla banku zleceniodawcy", "Odcinek dla  zleceniodawcy"};
  // Copies count from 1 and the strip texts from 0. The left strip is the same on each copy; the
  // right one, at 10 + 131.22 + 1 = 142.22, names who gets it.
  for (int przebieg = 1; przebieg <= 4; ++przebieg) {
    rys.clear();
    pelny(przebieg);
    EXPECT_EQ(paski_w(7, 20), QStringList{"Polecenie przelewu/wpłata gotówkowa"});
    EXPECT_EQ(paski_w(10 + g + 1, 20), QStringList{kOdcinki[przebieg - 1]});
  }
  // Both letters are printed in either mode, and the X goes over one of them at the very same
  // point: mode 0 marks cell 8, mode 1 marks cell 9.
  for (const int tryb : {0, 1}) {
    SCOPED_TRACE(tryb);
    stan_zus_us().tryb_wplaty_us = static_cast<PaymentMode>(tryb);
    rys.clear();
    pelny();
    EXPECT_EQ(teksty_w(10 + 8 * k + 0.3, 48.3), (tryb == 0 ? QStringList{"W", "X"} : QStringList{"W"}));
    EXPECT_EQ(teksty_w(10 + 9 * k + 0.3, 48.3), (tryb == 1 ? QStringList{"P", "X"} : QStringList{"P"}));
    EXPECT_EQ(w_kratkach(10 + 11 * k + 0.3, 48.3, k, 3), "PLN");
  }
}

TEST_F(TaxPrintoutTest, TheDataGoIntoTheirCellsAndTheDepositSpellsFromTheRowStart) {
  pola.cells = true;
  pelny();
  // A character starts 1 mm inside its cell: cell 10 gives 10 + 48.6 + 1 = 59.6, where the last 16
  // digits of an account begin.
  const auto kx = [](int c) { return 10 + c * k + 1; };
  EXPECT_EQ(w_kratkach(kx(0), 23, k, 19), "Urząd Skarbowy Wola");
  EXPECT_EQ(w_kratkach(kx(10), 41, k, 16), "0000222223000000");
  EXPECT_EQ(w_kratkach(kx(15), 50, k, 6), "150,00");
  EXPECT_EQ(w_kratkach(kx(10), 58, k, 16), "0000111122223333");
  EXPECT_EQ(w_kratkach(kx(0), 82, k, 6), "123456");  // the passport's digits
  EXPECT_EQ(w_kratkach(kx(15), 82, k, 1), "2");
  EXPECT_EQ(w_kratkach(kx(19), 82, k, 2), "09");
  EXPECT_EQ(w_kratkach(kx(21), 82, k, 1), "M");
  EXPECT_EQ(w_kratkach(kx(22), 82, k, 2), "03");
  EXPECT_EQ(w_kratkach(kx(0), 91, k, 4), "VAT7");
  EXPECT_EQ(w_kratkach(kx(25), 97, k, 2), "07");

  // Whole fields, a deposit, capitals.
  zapisz_ini("wydruk", "duzelitery", "1", ini());
  pola.cells = false;
  // In a deposit the payer has no account: the two short parts are empty and rachunekplatnik holds
  // the amount in words, which then starts at cell 0 and not at cell 10. The capitals setting
  // changes the names but leaves these words as they are.
  stan_zus_us().tryb_wplaty_us = PaymentMode::Deposit;
  stan_zus_us().biezacy_skarbowy.lkplatnik.clear();
  stan_zus_us().biezacy_skarbowy.bankplatnik.clear();
  stan_zus_us().biezacy_skarbowy.rachunekplatnik = "sto pięćdziesiąt 00/100";
  rys.clear();
  pelny();
  EXPECT_EQ(teksty_w(kx(0), 58), QStringList{"sto pięćdziesiąt 00/100"});
  EXPECT_TRUE(teksty_w(kx(10), 58).isEmpty());
  EXPECT_EQ(teksty_w(kx(0), 23), QStringList{"URZĄD SKARBOWY WOLA"});
  EXPECT_EQ(teksty_w(kx(0), 65), QStringList{"FIRMA KOWALSKI"});
  EXPECT_EQ(teksty_w(kx(6), 91), QStringList{"ZALEGŁOŚĆ"});
  EXPECT_EQ(teksty_w(kx(10), 41), QStringList{"0000222223000000"});
  EXPECT_EQ(teksty_w(kx(0), 91), QStringList{"VAT7"});
}

// In cells, every character of the overprint on the rows of the blank starts
// at the top-left corner of a cell outline of the calibration sheet.
TEST_F(TaxPrintoutTest, TheCalibrationSheetHasACellUnderEveryCharacterOfTheOverprint) {
  zapisz_ini("nadruk_us", "0", "2,5", ini());
  zapisz_ini("nadruk_us", "1", "-1,5", ini());
  for (int n = 2; n <= 10; ++n) zapisz_ini("nadruk_us", QString::number(n), QString::number(n * 9), ini());
  zapisz_ini("nadruk_us", "14", "4,9", ini());
  // The first copy at (10, 20), where the test draws it.
  zapisz_ini("nadruk_us", "jakinadruk", "0", ini());
  // On a sheet the first copy starts one cell plus setting 15 from the left, 4.86 + 5.14 = 10, and
  // setting 16 puts it at 20. The calibration sheet follows these settings while nadruk() is given
  // its origin directly, so the two have to agree.
  zapisz_ini("nadruk_us", "15", "5,14", ini());
  zapisz_ini("nadruk_us", "16", "20", ini());
  for (const char* k : {"waluta", "pw"}) zapisz_ini("nadruk_us", k, "1", ini());
  zapisz_ini("nadruk_us", "symbol", "0", ini());
  pola.cells = true;
  pola.printDate = false;
  nadruk();
  const std::vector<DrawCall> znaki =
      wywolania([](const DrawCall& c) { return c.kind == DrawCall::Kind::Text; });
  // Guards the loop below, which would pass with nothing recorded.
  ASSERT_GT(znaki.size(), 60u);

  RecordingSurface arkusz;
  rysuj_arkusz_kalibracyjny(arkusz, siatka_nadruku_us(ini()));
  for (const DrawCall& z : znaki) {
    // A hit needs the same top-left corner and a width of 4.9, so a larger frame that starts at
    // the same point does not count.
    const bool trafia = std::any_of(arkusz.calls().begin(), arkusz.calls().end(), [&](const DrawCall& c) {
      return c.kind == DrawCall::Kind::Rectangle && blisko(c.x1, z.x1) && blisko(c.y1, z.y1) &&
             blisko(c.x2 - c.x1, 4.9);
    });
    EXPECT_TRUE(trafia) << z.text.toStdString() << " at " << z.x1 << ", " << z.y1;
  }
}

TEST_F(TaxPrintoutTest, TheOverprintPutsTheDataWhereTheCalibrationSays) {
  zapisz_ini("nadruk_us", "0", "2", ini());
  zapisz_ini("nadruk_us", "1", "3", ini());
  for (int n = 2; n <= 10; ++n) zapisz_ini("nadruk_us", QString::number(n), QString::number(n * 8), ini());
  zapisz_ini("nadruk_us", "14", "5,08", ini());
  for (const char* kl : {"waluta", "pw", "symbol"}) zapisz_ini("nadruk_us", kl, "1", ini());
  // Setting 0 shifts by 2 across and setting 1 by 3 down; row n lies at 8 * n. The account's last
  // part, in cell 10 of row 4, is thus at 13 + 50.8 = 63.8 and 20 + 32 + 3 = 55.
  const auto kx = [](int c) { return 10 + 2 + 1 + c * 5.08; };
  const auto wy = [](double r) { return 20 + r + 3; };
  nadruk();
  EXPECT_EQ(teksty_w(kx(0), wy(16)), QStringList{"Urząd Skarbowy Wola"});
  EXPECT_EQ(teksty_w(kx(10), wy(32)), QStringList{"0000222223000000"});
  EXPECT_EQ(teksty_w(kx(15), wy(40)), QStringList{"150,00"});
  EXPECT_EQ(teksty_w(kx(8), wy(40)), QStringList{"X"});
  EXPECT_EQ(w_kratkach(kx(11), wy(40), 5.08, 3), "PLN");
  EXPECT_EQ(teksty_w(kx(0), wy(72)), QStringList{"123456"});
  EXPECT_EQ(teksty_w(kx(6), wy(80)), QStringList{"zaległość"});
  EXPECT_EQ(teksty_w(kx(25), wy(88)), QStringList{"07"});
  EXPECT_EQ(teksty_w(kx(1), wy(89)), QStringList{"05.03.2009"});
  // The blank already has its frames and captions, so nothing but bold black text in the set size
  // may be drawn.
  for (const DrawCall& c : rys.calls()) {
    EXPECT_EQ(c.kind, K::Text);
    EXPECT_EQ(c.fontSize, 10);
    EXPECT_TRUE(c.fontBold);
    EXPECT_EQ(c.color, 0);
  }

  // In cells, a deposit: the mark on cell 9, the words from cell 0.
  pola.cells = true;
  stan_zus_us().tryb_wplaty_us = PaymentMode::Deposit;
  stan_zus_us().biezacy_skarbowy.lkplatnik.clear();
  stan_zus_us().biezacy_skarbowy.bankplatnik.clear();
  stan_zus_us().biezacy_skarbowy.rachunekplatnik = "sto";
  rys.clear();
  nadruk();
  EXPECT_EQ(teksty_w(kx(9), wy(40)), QStringList{"X"});
  EXPECT_EQ(w_kratkach(kx(0), wy(48), 5.08, 3), "sto");
  EXPECT_EQ(w_kratkach(kx(1), wy(89), 5.08, 10), "05.03.2009");

  // A value that is no number stops the data there, with the class named.
  zapisz_ini("nadruk_us", "9", "dziewięć", ini());
  rys.clear();
  nadruk();
  // The rows are filled from the top. The name, at setting 7, is drawn and starts with F; setting
  // 9 fails before setting 10 is reached, so the V of VAT7 is missing. The failure ends in one
  // message and does not leave the draw call.
  EXPECT_TRUE(rys.texts().contains("F"));  // the payer's name, row 7
  EXPECT_FALSE(rys.texts().contains("V"));
  ASSERT_EQ(msgs.shown.size(), 1u);
  EXPECT_TRUE(msgs.shown[0].text.endsWith("; Klasa: clsNadrukSkarbowy;Funkcja:wypelnij_pola"))
      << msgs.shown[0].text.toStdString();
}

// A print through the dialog: where the copies go, the orientation, and the
// document stored only after printing.
class TaxSheetTest : public TaxPrintoutTest {
 protected:
  // Sends the payment through a PrintDialog to the test printer and returns the calls of its last
  // document, or nothing when none was printed. The settings that choose the form and the number
  // of copies must be in the ini before the call.
  std::vector<DrawCall> drukuj() {
    zarejestruj_ekrany_zus_tax();
    stan_zus_us().dokument_skarbowy.nazwaus = "Urząd Skarbowy Wola";
    stan_zus_us().dokument_skarbowy.bufor = 0;
    // The job as the tax screen makes it: stored as printed.
    PrintJob zadanie;
    zadanie.kind = DocumentKind::Tax;
    zadanie.tax = taxPrintOfState(pola);
    // The lambda holds its own copy of the document, so the stored record is the one from the time
    // the job was made, even if the state changes before the print.
    zadanie.store = [dokument = stan_zus_us().dokument_skarbowy] { dokument.zapisz_kartoteka(); };
    PrintDialog dialog(drukarka, zadanie);
    dialog.print();
    if (drukarka.strona.documents().empty()) return {};
    return drukarka.strona.documents().back();
  }
  // The origins of the copies: where their first label went.
  std::vector<std::pair<double, double>> poczatki(const std::vector<DrawCall>& strona, const QString& tekst,
                                                  double dx, double dy) {
    // dx and dy say where the text lies inside the form; taking them off gives the form's origin.
    // The text has to match exactly and occur once on a copy, and the origins come in drawing
    // order.
    std::vector<std::pair<double, double>> p;
    for (const DrawCall& c : strona) {
      if (c.kind == K::Text && c.text == tekst) p.emplace_back(c.x1 - dx, c.y1 - dy);
    }
    return p;
  }
  JednaDrukarka drukarka;
};

TEST_F(TaxSheetTest, FullFormsGoTwoOrFourOnALandscapeSheet) {
  zapisz_ini("nadruk_us", "jakiwydruk", "1", ini());
  const auto strona = drukuj();
  EXPECT_TRUE(drukarka.pozioma_);
  const auto p = poczatki(strona, "Nazwa i adres organu podatkowego", 0.5, 0.5);
  ASSERT_EQ(p.size(), 4u);
  // The columns start at 1 and 30 cells, 4.86 and 30 * 4.86 = 145.8, so forms of 27 cells leave
  // two cells, 9.72 mm, between them. The second row lies 101 mm lower.
  const std::pair<double, double> kOczekiwane[] = {{k, 0}, {145.8, 0}, {k, 101}, {145.8, 101}};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_TRUE(blisko(p[i].first, kOczekiwane[i].first) && blisko(p[i].second, kOczekiwane[i].second)) << i;
  }
  // Four copies make one record: the document is stored once for the print, not once for each
  // copy.
  EXPECT_EQ(db_count("kartotekaskarbowy"), 1);
  EXPECT_EQ(db_row("SELECT nazwaus FROM kartotekaskarbowy")["nazwaus"].toString(), "Urząd Skarbowy Wola");
}

TEST_F(TaxSheetTest, TheTwoCopyOverprintTurnsTheSheetToPortrait) {
  zapisz_ini("wydruk_nadruk", "wnpodatek", "1", ini());
  zapisz_ini("nadruk_us", "jakinadruk", "0", ini());
  zapisz_ini("nadruk_us", "0", "0", ini());
  zapisz_ini("nadruk_us", "1", "0", ini());
  zapisz_ini("nadruk_us", "2", "10", ini());
  zapisz_ini("nadruk_us", "13", "4", ini());
  zapisz_ini("nadruk_us", "15", "3", ini());
  zapisz_ini("nadruk_us", "16", "6", ini());
  const auto strona = drukuj();
  EXPECT_FALSE(drukarka.pozioma_);
  const auto p = poczatki(strona, "Urząd Skarbowy Wola", 1, 10);
  ASSERT_EQ(p.size(), 2u);
  EXPECT_TRUE(blisko(p[0].first, k + 3) && blisko(p[0].second, 6));
  // Setting 15 adds 3 to one cell, which gives x 7.86. The second copy lies 90 plus the gap of 4
  // from setting 13 further down: 6 + 94 = 100.
  EXPECT_TRUE(blisko(p[1].first, k + 3) && blisko(p[1].second, 6 + 90 + 4));
}

TEST_F(TaxPrintoutTest, ARealPrintThroughCupsPutsTheFormOnPaper) {
  const auto kolejka = znajdz_kolejke_pdf();
  if (!kolejka)
    GTEST_SKIP() << "No CUPS-PDF printer queue: run scripts/cups_pdf.sh as root (make test does it)";
  zarejestruj_ekrany_zus_tax();
  const QString znacznik = QStringLiteral("US%1").arg(QDateTime::currentMSecsSinceEpoch() % 100000000);
  stan_zus_us().biezacy_skarbowy.nazwaplatnik = znacznik;
  // The job as the tax screen makes it: stored as printed.
  PrintJob zadanie;
  zadanie.kind = DocumentKind::Tax;
  zadanie.tax = taxPrintOfState(pola);
  zadanie.store = [dokument = stan_zus_us().dokument_skarbowy] { dokument.zapisz_kartoteka(); };

  SystemPrintService usluga;
  ASSERT_TRUE(usluga.drukarki().contains(kolejka->nazwa));
  PrintDialog dialog(usluga, zadanie);
  dialog.printerList()->setCurrentRow(usluga.drukarki().indexOf(kolejka->nazwa));
  const QDateTime start = QDateTime::currentDateTime().addSecs(-1);
  dialog.print();
  EXPECT_TRUE(msgs.shown.empty()) << msgs.texts_shown().join("|").toStdString();
  // The printable area in points, read from the printer after the job, because the forms are
  // placed from its edge and not from the edge of the paper.
  const QRectF obszar = usluga.drukarka().pageLayout().paintRect(QPageLayout::Point);

  const std::vector<PdfWord> slowa = czekaj_na_pdf(*kolejka, start, znacznik);
  ASSERT_FALSE(slowa.empty()) << "no PDF with the printed form in " << kolejka->katalog.toStdString();
  std::vector<const PdfWord*> nazwy;
  for (const PdfWord& w : slowa) {
    if (w.text == znacznik) nazwy.push_back(&w);
  }
  ASSERT_EQ(nazwy.size(), 2u);
  // The landscape sheet comes out of the queue turned: the form's rows run
  // down the PDF page, so the two copies stand side by side, 101 mm apart,
  // and the payer's row lies 45 mm from the form's top edge.
  EXPECT_NEAR(nazwy[0]->yMin, nazwy[1]->yMin, 0.5);
  EXPECT_NEAR(std::abs(nazwy[1]->xMin - nazwy[0]->xMin), 101 * kPtNaMm, 1.5);
  // The smaller xMin belongs to the upper copy; its payer's name lies 45 mm, about 128 points,
  // past the margin.
  EXPECT_NEAR(std::min(nazwy[0]->xMin, nazwy[1]->xMin), obszar.top() + 45 * kPtNaMm, 4);
  const PdfWord* typ = find_word(slowa, QStringLiteral("organu"));
  ASSERT_TRUE(typ);
  EXPECT_TRUE(find_word(slowa, QStringLiteral("zleceniodawcy")));
  EXPECT_EQ(db_count("kartotekaskarbowy"), 1);
}

}  // namespace
