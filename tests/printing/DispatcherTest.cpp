/*
 * These tests send whole jobs through wyslij_do_wydruku and check what reaches the printer, the
 * preview and the user. Its first argument selects the run: 1 prints, 0 draws the preview.
 * FakePrinters records the requests made to the printer, and FakeClasses stands in for the
 * printing classes, so the number of calls, the copies and the pages can be read back. Settings
 * and the job's kind must be set before the run, since they decide which class is called and in
 * which orientation.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "storage/IniFile.h"
#include "printing/BankTransferForm.h"
#include "printing/BankTransferOverprint.h"
#include "printing/Dispatcher.h"
#include "printing/PrintPreviewWindow.h"
#include "printing/PrintJob.h"
#include "tests/printing/FakePrinting.h"
#include "tests/support/ProgramFolderFixture.h"

namespace {

// The pass holds a pointer to drukarki, so it must not outlive the fixture. Members are destroyed
// in reverse order, so klasy removes its registrations before the printers go.
class DispatcherTest : public ProgramFolderTest {
 protected:
  // The preview window is reached through static functions and not owned by the fixture. Without
  // the delete, its pages and orientation would carry over into the next test.
  void TearDown() override {
    delete PrintPreviewWindow::zaladowany();
    ProgramFolderTest::TearDown();
  }

  PrintPass przebieg(const QString& drukarka = QStringLiteral("Druga")) {
    PrintPass p;
    p.cel = &drukarki;
    p.drukarka = drukarka;
    p.kopie = QStringLiteral("2");
    return p;
  }

  FakePrinters drukarki;
  FakeClasses klasy;
  PrintJob zadanie;
};

TEST_F(DispatcherTest, PrintRunDrawsEveryCopyOnThePrinterAndSendsOneDocument) {
  zadanie.kind = DocumentKind::Transfer;
  PrintPass p = przebieg();
  p.ObslugujeKopie = true;

  ASSERT_TRUE(wyslij_do_wydruku(1, p, zadanie));

  EXPECT_EQ(drukarki.wybrana, "Druga");
  EXPECT_EQ(drukarki.kopie, 2);
  EXPECT_EQ(drukarki.orientacje, std::vector<bool>{true});
  ASSERT_EQ(klasy.wywolania.size(), 4u);
  for (const WywolanieKlasy& w : klasy.wywolania) {
    EXPECT_EQ(w.printerk, &drukarki.powierzchnia);
    EXPECT_EQ(w.kopia.PodgladCzyWydruk, 1);
  }
  ASSERT_EQ(drukarki.powierzchnia.documents().size(), 1u);
  EXPECT_EQ(drukarki.powierzchnia.documents()[0].size(), 4u);
  EXPECT_TRUE(msgs.shown.empty());
}

// No printer is selected for a preview, and the printer surface gets no document. The second copy
// of the collective order starts at x 90 on the same page. The upper bound on the width rules out
// a landscape page, which would also pass the two lower bounds.
TEST_F(DispatcherTest, PreviewRunDrawsOnThePreviewPageAndSendsNothing) {
  zadanie.kind = DocumentKind::Collective;

  ASSERT_TRUE(wyslij_do_wydruku(0, przebieg(), zadanie));

  EXPECT_TRUE(drukarki.wybrana.isEmpty());
  EXPECT_TRUE(drukarki.powierzchnia.documents().empty());
  const RecordingSurface& strona = PrintPreviewWindow::zaladuj().strona(0).surface();
  EXPECT_EQ(strona.texts(), QStringList({"clsWydrukZbiorowka.DrukujZbiorowka 1 s1",
                                         "clsWydrukZbiorowka.DrukujZbiorowka 2 s1"}));
  EXPECT_DOUBLE_EQ(strona.calls()[1].x1, 90);
  // Portrait page for the collective order.
  EXPECT_GE(strona.ScaleWidth(), 210);
  EXPECT_GE(strona.ScaleHeight(), 297);
  EXPECT_LT(strona.ScaleWidth(), 211);
}

// This combination sets the orientation twice, landscape and then portrait. The last one must win,
// both in the window's orientation and in the page width. The printer service is asked for the
// orientation even in a preview run.
TEST_F(DispatcherTest, TaxOverprintTwoCopiesEndsOnAPortraitPage) {
  zapisz_ini(QStringLiteral("wydruk_nadruk"), QStringLiteral("wnpodatek"), QStringLiteral("1"), ini());
  zapisz_ini(QStringLiteral("nadruk_us"), QStringLiteral("jakinadruk"), QStringLiteral("0"), ini());
  zadanie.kind = DocumentKind::Tax;

  ASSERT_TRUE(wyslij_do_wydruku(0, przebieg(), zadanie));

  EXPECT_EQ(drukarki.orientacje, (std::vector<bool>{true, false}));
  EXPECT_EQ(PrintPreviewWindow::zaladuj().orientacja(), 0);
  EXPECT_LT(PrintPreviewWindow::zaladuj().strona(0).surface().ScaleWidth(), 211);
}

// A refused orientation is not fatal: the user gets one message, the run still returns true, and
// the report is drawn once on a landscape preview page.
TEST_F(DispatcherTest, RefusedOrientationIsReportedAndThePreviewStillTakesItsShape) {
  drukarki.przyjmujeOrientacje = false;
  zadanie.kind = DocumentKind::Report;

  ASSERT_TRUE(wyslij_do_wydruku(0, przebieg(), zadanie));

  EXPECT_EQ(msgs.texts_shown(), QStringList{kBrakDrukarki});
  EXPECT_GE(PrintPreviewWindow::zaladuj().strona(0).surface().ScaleWidth(), 297);
  EXPECT_EQ(klasy.wywolania.size(), 1u);
}

// The name is not in the fake's list. The user sees number 9 with the dispatcher's wording, not
// the fake's "Indeks poza zakresem", and the run ends before any class is called.
TEST_F(DispatcherTest, MissingPrinterIsErrorNine) {
  zadanie.kind = DocumentKind::Transfer;
  EXPECT_FALSE(wyslij_do_wydruku(1, przebieg(QStringLiteral("Usunięta")), zadanie));
  EXPECT_EQ(msgs.texts_shown(), QStringList{"Błąd nr: 9 Opis: Brak poprawnie zainstalowanej drukarki"});
  EXPECT_TRUE(klasy.wywolania.empty());
}

TEST_F(DispatcherTest, AFailingCopyStopsTheRunAndSendsNothing) {
  zadanie.kind = DocumentKind::Transfer;
  klasy.zepsuta = PrintingClass::BankTransferForm;
  klasy.zepsutaKopia = 2;

  EXPECT_FALSE(wyslij_do_wydruku(1, przebieg(), zadanie));

  EXPECT_EQ(msgs.texts_shown(), QStringList{"Błąd nr: 7 Opis: zepsuta klasawyslij_do_wydruku"});
  EXPECT_EQ(klasy.wywolania.size(), 2u);
  EXPECT_TRUE(drukarki.powierzchnia.documents().empty());
  EXPECT_TRUE(drukarki.powierzchnia.calls().empty());

  // The next run starts clean.
  klasy.zepsutaKopia = 0;
  // Copies are numbered from 1, so a broken copy of 0 means that none fails.
  ASSERT_TRUE(wyslij_do_wydruku(1, przebieg(), zadanie));
  ASSERT_EQ(drukarki.powierzchnia.documents().size(), 1u);
  EXPECT_EQ(drukarki.powierzchnia.documents()[0].size(), 4u);
}

// Clears the registrations made by the fixture. An unregistered class then ends in error 91, and
// the message names the class and the entry that were wanted.
TEST_F(DispatcherTest, AClassThatIsNotThereIsReported) {
  wyczysc_klasy_wydruku();
  zadanie.kind = DocumentKind::Statement;
  EXPECT_FALSE(wyslij_do_wydruku(1, przebieg(), zadanie));
  EXPECT_EQ(
      msgs.texts_shown(),
      QStringList{
          "Błąd nr: 91 Opis: Brak klasy wydruku clsWydrukZbiorowkaWplywy.DrukujZbiorowkawyslij_do_wydruku"});
}

// Three report pages need two page breaks within a single printed document. The preview has no
// breaks: each further page is added to the window, and each must hold just its own text and keep
// the landscape shape.
TEST_F(DispatcherTest, ReportPagesBreakOnThePrinterAndAddPreviewPages) {
  zadanie.kind = DocumentKind::Report;
  klasy.stronRaportu = 3;

  ASSERT_TRUE(wyslij_do_wydruku(1, przebieg(), zadanie));
  ASSERT_EQ(drukarki.powierzchnia.documents().size(), 1u);
  int nowychStron = 0;
  for (const DrawCall& c : drukarki.powierzchnia.documents()[0])
    nowychStron += c.kind == DrawCall::Kind::NewPage;
  EXPECT_EQ(nowychStron, 2);

  ASSERT_TRUE(wyslij_do_wydruku(0, przebieg(), zadanie));
  PrintPreviewWindow& podglad = PrintPreviewWindow::zaladuj();
  ASSERT_EQ(podglad.liczba_stron(), 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(podglad.strona(i).surface().texts(),
              QStringList{QStringLiteral("clsRaporty.DrukujZbiorowka 1 s%1").arg(i + 1)});
    EXPECT_GE(podglad.strona(i).surface().ScaleWidth(), 297);
  }
}

}  // namespace

namespace {

// Every job starts from a clean drawing state: the full form prints its
// texts on white boxes, and the overprint that follows on the same printer
// (onto a tinted blank) must draw only the glyphs.
TEST_F(DispatcherTest, AnOverprintAfterAFullFormDrawsNoTextBackground) {
  zarejestruj_klase_wydruku(PrintingClass::BankTransferForm,
                            [](const PrintJob& z, const PrintCopy& k, PrintSurface& s) {
                              BankTransferForm().DrukujZamow(z, k, s);
                            });
  zarejestruj_klase_wydruku(PrintingClass::BankTransferOverprint,
                            [](const PrintJob& z, const PrintCopy& k, PrintSurface& s) {
                              BankTransferOverprint().DrukujSameZnaki(z, k, s);
                            });
  zadanie.kind = DocumentKind::Transfer;
  zadanie.transfer.text.dost_nazwa = QStringLiteral("Jan Kowalski");
  zadanie.transfer.text.kwota = QStringLiteral("12,50");
  zadanie.transfer.characters.dost_nazwa = QStringLiteral("Jan Kowalski");
  zadanie.transfer.characters.kwota = QStringLiteral("12,50");

  // Setting wn chooses the full form with 0 and the overprint with 1. The order matters, since the
  // form has to leave its state on the printer before the overprint runs.
  for (const char* wn : {"0", "1"}) {
    zapisz_ini(QStringLiteral("wydruk_nadruk"), QStringLiteral("wn"), QString::fromLatin1(wn), ini());
    ASSERT_TRUE(wyslij_do_wydruku(1, przebieg(), zadanie));
  }

  const auto& dokumenty = drukarki.powierzchnia.documents();
  ASSERT_EQ(dokumenty.size(), 2u);
  const auto tekst_na_bialym = [](const DrawCall& c) { return c.kind == DrawCall::Kind::Text && c.opaque; };
  // Proves that the form did print on white boxes. Without it the next check could pass although
  // there was no state to carry over.
  ASSERT_TRUE(std::any_of(dokumenty[0].begin(), dokumenty[0].end(), tekst_na_bialym));
  EXPECT_TRUE(std::none_of(dokumenty[1].begin(), dokumenty[1].end(), tekst_na_bialym));
  EXPECT_TRUE(msgs.shown.empty());
}

}  // namespace
