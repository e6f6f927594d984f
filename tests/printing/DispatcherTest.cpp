#include <gtest/gtest.h>

#include "printing/PrintState.h"
#include "core/IniFile.h"
#include "printing/Dispatcher.h"
#include "printing/PrintPreviewWindow.h"
#include "tests/printing/FakePrinting.h"
#include "tests/support/ProgramFolderFixture.h"

namespace {

class DispatcherTest : public ProgramFolderTest {
 protected:
  void TearDown() override {
    delete PrintPreviewWindow::zaladowany();
    ProgramFolderTest::TearDown();
  }

  PrzebiegWydruku przebieg(const QString& drukarka = QStringLiteral("Druga")) {
    PrzebiegWydruku p;
    p.cel = &drukarki;
    p.drukarka = drukarka;
    p.kopie = QStringLiteral("2");
    p.czysc_kontrahenta = [this] { ++wyczyszczono; };
    return p;
  }

  FakePrinters drukarki;
  FakeClasses klasy;
  int wyczyszczono = 0;
};

TEST_F(DispatcherTest, PrintRunDrawsEveryCopyOnThePrinterAndSendsOneDocument) {
  stan_wydruku().JakiDokument = 0;
  stan_wydruku().CzyDrukowanie = 1;
  PrzebiegWydruku p = przebieg();
  p.ObslugujeKopie = true;

  ASSERT_TRUE(wyslij_do_wydruku(1, p));

  EXPECT_EQ(drukarki.wybrana, "Druga");
  EXPECT_EQ(drukarki.kopie, 2);
  EXPECT_EQ(drukarki.orientacje, std::vector<bool>{true});
  EXPECT_EQ(stan_wydruku().Orientacja, 1);
  ASSERT_EQ(klasy.wywolania.size(), 4u);
  for (const WywolanieKlasy& w : klasy.wywolania) {
    EXPECT_EQ(w.printerk, &drukarki.powierzchnia);
    EXPECT_EQ(w.kopia.PodgladCzyWydruk, 1);
  }
  ASSERT_EQ(drukarki.powierzchnia.documents().size(), 1u);
  EXPECT_EQ(drukarki.powierzchnia.documents()[0].size(), 4u);
  EXPECT_EQ(wyczyszczono, 1);
  EXPECT_TRUE(msgs.shown.empty());
}

TEST_F(DispatcherTest, PreviewRunDrawsOnThePreviewPageAndSendsNothing) {
  stan_wydruku().JakiDokument = 3;
  stan_wydruku().CzyDrukowanie = 0;

  ASSERT_TRUE(wyslij_do_wydruku(0, przebieg()));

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

TEST_F(DispatcherTest, TaxOverprintTwoCopiesEndsOnAPortraitPage) {
  zapisz_ini(QStringLiteral("wydruk_nadruk"), QStringLiteral("wnpodatek"), QStringLiteral("1"), ini());
  zapisz_ini(QStringLiteral("nadruk_us"), QStringLiteral("jakinadruk"), QStringLiteral("0"), ini());
  stan_wydruku().JakiDokument = 2;

  ASSERT_TRUE(wyslij_do_wydruku(0, przebieg()));

  EXPECT_EQ(drukarki.orientacje, (std::vector<bool>{true, false}));
  EXPECT_EQ(stan_wydruku().Orientacja, 0);
  EXPECT_LT(PrintPreviewWindow::zaladuj().strona(0).surface().ScaleWidth(), 211);
}

TEST_F(DispatcherTest, RefusedOrientationIsReportedAndThePreviewStillTakesItsShape) {
  drukarki.przyjmujeOrientacje = false;
  stan_wydruku().JakiDokument = 5;

  ASSERT_TRUE(wyslij_do_wydruku(0, przebieg()));

  EXPECT_EQ(msgs.texts_shown(), QStringList{kBrakDrukarki});
  EXPECT_GE(PrintPreviewWindow::zaladuj().strona(0).surface().ScaleWidth(), 297);
  EXPECT_EQ(klasy.wywolania.size(), 1u);
}

TEST_F(DispatcherTest, MissingPrinterIsErrorNine) {
  stan_wydruku().JakiDokument = 0;
  EXPECT_FALSE(wyslij_do_wydruku(1, przebieg(QStringLiteral("Usunięta"))));
  EXPECT_EQ(msgs.texts_shown(), QStringList{"Błąd nr: 9 Opis: Brak poprawnie zainstalowanej drukarki"});
  EXPECT_TRUE(klasy.wywolania.empty());
  EXPECT_EQ(wyczyszczono, 0);
}

TEST_F(DispatcherTest, AFailingCopyStopsTheRunAndSendsNothing) {
  stan_wydruku().JakiDokument = 0;
  stan_wydruku().CzyDrukowanie = 1;
  klasy.zepsuta = KlasaWydruku::BankTransferForm;
  klasy.zepsutaKopia = 2;

  EXPECT_FALSE(wyslij_do_wydruku(1, przebieg()));

  EXPECT_EQ(msgs.texts_shown(), QStringList{"Błąd nr: 7 Opis: zepsuta klasawyslij_do_wydruku"});
  EXPECT_EQ(klasy.wywolania.size(), 2u);
  EXPECT_TRUE(drukarki.powierzchnia.documents().empty());
  EXPECT_TRUE(drukarki.powierzchnia.calls().empty());
  EXPECT_EQ(wyczyszczono, 0);

  // The next run starts clean.
  klasy.zepsutaKopia = 0;
  ASSERT_TRUE(wyslij_do_wydruku(1, przebieg()));
  ASSERT_EQ(drukarki.powierzchnia.documents().size(), 1u);
  EXPECT_EQ(drukarki.powierzchnia.documents()[0].size(), 4u);
}

TEST_F(DispatcherTest, AClassThatIsNotThereIsReported) {
  wyczysc_klasy_wydruku();
  stan_wydruku().JakiDokument = 4;
  EXPECT_FALSE(wyslij_do_wydruku(1, przebieg()));
  EXPECT_EQ(
      msgs.texts_shown(),
      QStringList{
          "Błąd nr: 91 Opis: Brak klasy wydruku clsWydrukZbiorowkaWplywy.DrukujZbiorowkawyslij_do_wydruku"});
}

TEST_F(DispatcherTest, ReportPagesBreakOnThePrinterAndAddPreviewPages) {
  stan_wydruku().JakiDokument = 5;
  klasy.stronRaportu = 3;

  ASSERT_TRUE(wyslij_do_wydruku(1, przebieg()));
  ASSERT_EQ(drukarki.powierzchnia.documents().size(), 1u);
  int nowychStron = 0;
  for (const DrawCall& c : drukarki.powierzchnia.documents()[0])
    nowychStron += c.kind == DrawCall::Kind::NewPage;
  EXPECT_EQ(nowychStron, 2);

  ASSERT_TRUE(wyslij_do_wydruku(0, przebieg()));
  PrintPreviewWindow& podglad = PrintPreviewWindow::zaladuj();
  ASSERT_EQ(podglad.liczba_stron(), 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(podglad.strona(i).surface().texts(),
              QStringList{QStringLiteral("clsRaporty.DrukujZbiorowka 1 s%1").arg(i + 1)});
    EXPECT_GE(podglad.strona(i).surface().ScaleWidth(), 297);
  }
}

}  // namespace
