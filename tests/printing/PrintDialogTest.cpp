#include <gtest/gtest.h>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSqlField>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <map>

#include "storage/AppState.h"
#include "storage/IniFile.h"
#include "widgets/Mnemonics.h"
#include "printing/AfterPrint.h"
#include "printing/FullPageBuffer.h"
#include "printing/PrintDialog.h"
#include "printing/PrintPreviewWindow.h"
#include "printing/PrintState.h"
#include "printing/RunFailure.h"
#include "tests/printing/FakePrinting.h"
#include "tests/support/MnemonicCheck.h"
#include "tests/support/PdfWords.h"
#include "tests/support/ProgramFolderFixture.h"

namespace {

class PrintDialogTest : public ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    for (RodzajDokumentu kind : {RodzajDokumentu::Przelew, RodzajDokumentu::Zus, RodzajDokumentu::Skarbowy})
      zarejestruj_zapis_po_wydruku(kind, [this, kind] { ++zapisy[kind]; });
    zarejestruj_usun_z_bufora([this](int nr, int widok) { usuniete.push_back({nr, widok}); });
    ekran.okno = &okno;
    ekran.ustaw_postep = [this](double v) { postep.push_back(v); };
    ekran.czysc_kontrahenta = [this] { ++wyczyszczono; };
  }
  void TearDown() override {
    wyczysc_czynnosci_po_wydruku();
    delete PrintPreviewWindow::zaladowany();
    FullPageBuffer::zwolnij();
    ProgramFolderTest::TearDown();
  }

  std::unique_ptr<PrintDialog> dialog() { return std::make_unique<PrintDialog>(drukarki, ekran); }
  QString numer() { return czytaj_ini(QStringLiteral("domyslna_drukarka"), QStringLiteral("numer"), ini()); }
  size_t wyslane() const { return drukarki.powierzchnia.documents().size(); }

  FakePrinters drukarki;
  FakeClasses klasy;
  QWidget okno;
  EkranWolajacy ekran;
  std::map<RodzajDokumentu, int> zapisy;
  std::vector<std::pair<int, int>> usuniete;
  std::vector<double> postep;
  int wyczyszczono = 0;
};

TEST_F(PrintDialogTest, LoadListsThePrintersAndSelectsTheRememberedOne) {
  const struct {
    const char* zapamietany;
    int wiersz;
  } przypadki[] = {{"1", 1}, {"2", 2}, {"3", 0}, {"7", 0}, {"-999", 0}, {"-1", 0}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.zapamietany);
    zapisz_ini(QStringLiteral("domyslna_drukarka"), QStringLiteral("numer"),
               QString::fromLatin1(p.zapamietany), ini());
    auto d = dialog();
    ASSERT_EQ(d->lst->count(), 3);
    EXPECT_EQ(d->lst->item(0)->text(), "Pierwsza");
    EXPECT_EQ(d->lst->currentRow(), p.wiersz);
    EXPECT_EQ(drukarki.wybrana, drukarki.nazwy[p.wiersz]);
    EXPECT_EQ(numer(), QString::number(p.wiersz));
    EXPECT_TRUE(d->ObslugujeKopie());
    EXPECT_TRUE(d->Check1->isChecked());
    EXPECT_EQ(d->Text2->text(), "1");
  }
}

TEST_F(PrintDialogTest, ChoosingAPrinterRemembersItAndTriesTheCopies) {
  auto d = dialog();
  drukarki.przyjmujeKopie = false;
  d->lst->setCurrentRow(2);
  EXPECT_EQ(numer(), "2");
  EXPECT_EQ(drukarki.wybrana, "Trzecia");
  EXPECT_FALSE(d->ObslugujeKopie());
}

TEST_F(PrintDialogTest, WithoutPrintersTheListSaysSoAndPrintingIsErrorNine) {
  drukarki.nazwy.clear();
  stan_wydruku().JakiDokument = RodzajDokumentu::Przelew;
  auto d = dialog();
  ASSERT_EQ(d->lst->count(), 1);
  EXPECT_EQ(d->lst->item(0)->text(), "Brak Drukarek");

  d->Command1_Click();

  EXPECT_EQ(msgs.texts_shown(), QStringList{"Błąd nr: 9 Opis: Brak poprawnie zainstalowanej drukarki"});
  EXPECT_TRUE(zapisy.empty());
  EXPECT_EQ(wyczyszczono, 0);
  EXPECT_EQ(d->result(), QDialog::Accepted);
  EXPECT_TRUE(okno.isEnabled());
  EXPECT_EQ(postep.back(), 0.0001);
}

TEST_F(PrintDialogTest, APrinterWithoutCopiesGetsTheJobOncePerCopyAndTheDocumentIsStoredOnce) {
  drukarki.przyjmujeKopie = false;
  stan_wydruku().JakiDokument = RodzajDokumentu::Przelew;
  auto d = dialog();
  d->Text2->setText(QStringLiteral("3"));

  d->Command1_Click();

  EXPECT_EQ(wyslane(), 3u);
  EXPECT_EQ(zapisy[RodzajDokumentu::Przelew], 1);
  EXPECT_EQ(wyczyszczono, 1);
  EXPECT_EQ(postep.front(), 100);
  EXPECT_EQ(postep.back(), 0.0001);
  EXPECT_TRUE(okno.isEnabled());
  EXPECT_EQ(d->result(), QDialog::Accepted);
}

// The dialog is worked from the keyboard: Alt with the letter of the copies'
// label puts the cursor into its box, with the letter of "Drukuj" prints.
TEST_F(PrintDialogTest, AltWithTheUnderlinedLettersReachesTheCopiesAndPrints) {
  stan_wydruku().JakiDokument = RodzajDokumentu::Przelew;
  auto d = dialog();
  d->show();
  d->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(d.get()));
  EXPECT_EQ(bledy_skrotow(d.get()), QStringList());
  EXPECT_EQ(etykiety_bez_pola(d.get()), QStringList());
  const auto klawisz = [](const QString& podpis) {
    return static_cast<Qt::Key>(litera_skrotu(podpis).toUpper().unicode());
  };
  const auto etykiety = d->findChildren<QLabel*>();
  const auto ilosc =
      std::find_if(etykiety.begin(), etykiety.end(), [&](QLabel* l) { return l->buddy() == d->Text2; });
  ASSERT_NE(ilosc, etykiety.end());
  EXPECT_EQ(bez_skrotu((*ilosc)->text()), "Ilość");
  QTest::keyClick(d.get(), klawisz((*ilosc)->text()), Qt::AltModifier);
  EXPECT_EQ(QApplication::focusWidget(), d->Text2);
  EXPECT_EQ(bez_skrotu(d->Command1->text()), "Drukuj");
  QTest::keyClick(d.get(), klawisz(d->Command1->text()), Qt::AltModifier);
  EXPECT_TRUE(QTest::qWaitFor([&] { return wyslane() == 1; }, 2000));
  EXPECT_EQ(zapisy[RodzajDokumentu::Przelew], 1);
}

TEST_F(PrintDialogTest, APrinterThatMakesTheCopiesGetsTheJobOnce) {
  stan_wydruku().JakiDokument = RodzajDokumentu::Zbiorczy;
  auto d = dialog();
  d->Text2->setText(QStringLiteral("3"));
  d->Command1_Click();
  EXPECT_EQ(wyslane(), 1u);
  EXPECT_EQ(drukarki.kopie, 3);
  EXPECT_TRUE(zapisy.empty());
}

TEST_F(PrintDialogTest, StoringAfterAPrintFollowsTheKindAndTheBox) {
  const struct {
    RodzajDokumentu JakiDokument;
    bool zapiszDoKartoteki;
    int zapisow;
  } przypadki[] = {{RodzajDokumentu::Przelew, true, 1},
                   {RodzajDokumentu::Przelew, false, 0},
                   {RodzajDokumentu::Zus, false, 1},
                   {RodzajDokumentu::Skarbowy, false, 1},
                   {RodzajDokumentu::Raport, true, 0}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(static_cast<int>(p.JakiDokument));
    zapisy.clear();
    stan_wydruku().JakiDokument = p.JakiDokument;
    auto d = dialog();
    d->Check1->setChecked(p.zapiszDoKartoteki);
    d->Command1_Click();
    EXPECT_EQ(zapisy[p.JakiDokument], p.zapisow);
  }
  EXPECT_TRUE(msgs.shown.empty());
}

TEST_F(PrintDialogTest, APrintedWorkingCopyLeavesTheRegisterWhenMarked) {
  stan_wydruku().JakiDokument = RodzajDokumentu::Przelew;
  stan_wydruku().usun_po_wydruku = 1;
  stan_wydruku().nr_usun_po_wydruku = 42;
  dialog()->Command1_Click();
  EXPECT_EQ(usuniete, (std::vector<std::pair<int, int>>{{42, 0}}));
  EXPECT_EQ(stan_wydruku().usun_po_wydruku, 0);
}

// A ZUS or tax working copy printed again gives way to the stored document
// as a bank transfer does: the register gets the mark with the printed kind
// (it removes the copy only when the mark names that kind).
TEST_F(PrintDialogTest, AZusOrTaxPrintHandsTheMarkToTheRegisterWithItsKind) {
  for (const RodzajDokumentu rodzaj : {RodzajDokumentu::Zus, RodzajDokumentu::Skarbowy}) {
    SCOPED_TRACE(static_cast<int>(rodzaj));
    stan_wydruku().JakiDokument = rodzaj;
    stan_wydruku().usun_po_wydruku = 1;
    stan_wydruku().nr_usun_po_wydruku = 42;
    dialog()->Command1_Click();
    EXPECT_EQ(zapisy[rodzaj], 1);
    EXPECT_EQ(stan_wydruku().usun_po_wydruku, 0);
  }
  EXPECT_EQ(usuniete, (std::vector<std::pair<int, int>>{{42, 1}, {42, 2}}));
}

TEST_F(PrintDialogTest, ARunThatFailsStoresNothingAndLeavesTheMark) {
  stan_wydruku().JakiDokument = RodzajDokumentu::Przelew;
  stan_wydruku().usun_po_wydruku = 1;
  klasy.zepsuta = KlasaWydruku::BankTransferForm;
  klasy.zepsutaKopia = 3;
  auto d = dialog();
  d->Command1_Click();
  EXPECT_EQ(msgs.texts_shown(), QStringList{"Błąd nr: 7 Opis: zepsuta klasawyslij_do_wydruku"});
  EXPECT_TRUE(zapisy.empty());
  EXPECT_TRUE(usuniete.empty());
  EXPECT_EQ(stan_wydruku().usun_po_wydruku, 1);
  EXPECT_EQ(wyslane(), 0u);
  EXPECT_TRUE(okno.isEnabled());
}

TEST_F(PrintDialogTest, AnEmptyCopiesBoxKeepsTheDialogOpenAndPrintsNothing) {
  drukarki.przyjmujeKopie = false;
  auto d = dialog();
  d->show();
  d->Text2->clear();
  d->Command1_Click();
  ASSERT_EQ(msgs.shown.size(), 1u);
  EXPECT_TRUE(msgs.shown[0].text.endsWith(QStringLiteral("; Klasa: frmDrukarka;Funkcja:Command1_Click")));
  EXPECT_TRUE(d->isVisible());
  EXPECT_EQ(wyslane(), 0u);
}

TEST_F(PrintDialogTest, TheCopiesBoxTakesAtMostThreeDigits) {
  drukarki.przyjmujeKopie = false;
  auto d = dialog();
  d->show();
  d->Text2->selectAll();
  QTest::keyClicks(d->Text2, QStringLiteral("10901014"));
  EXPECT_EQ(d->Text2->text(), "109");
}

TEST_F(PrintDialogTest, ClosingEnablesTheCallerAndDropsTheStatementTable) {
  stan().baza_danych.exec(QStringLiteral("CREATE TABLE \"77\" (x TEXT)"));
  stan_wydruku().tabela_zestawienia = QStringLiteral("77");
  QSqlRecord wiersz;
  wiersz.append(QSqlField(QStringLiteral("data")));
  stan_wydruku().zestaw_roboczy.append(wiersz);
  stan_wydruku().JakiDokument = RodzajDokumentu::Przelew;
  FullPageBuffer::zaladuj();
  okno.setEnabled(false);

  dialog()->Command2_Click();

  EXPECT_FALSE(stan().baza_danych.tables().contains(QStringLiteral("77")));
  EXPECT_TRUE(stan_wydruku().zestaw_roboczy.isEmpty());
  EXPECT_TRUE(okno.isEnabled());
  EXPECT_EQ(postep, std::vector<double>{0.0001});
  EXPECT_EQ(FullPageBuffer::zaladowany(), nullptr);
}

TEST_F(PrintDialogTest, PrintKindDotGoesThroughThePageBuffer) {
  zapisz_ini(QStringLiteral("wydruk"), QStringLiteral("rodzaj"), QStringLiteral("5"), ini());
  stan().RodzajWydruku = 5;
  stan_wydruku().JakiDokument = RodzajDokumentu::Przelew;
  {
    auto d = dialog();
    d->Command3_Click();
    const auto& strona = PrintPreviewWindow::zaladuj().strona(0).surface().calls();
    ASSERT_EQ(strona.size(), 1u);
    ASSERT_EQ(strona[0].kind, DrawCall::Kind::Picture);
    EXPECT_EQ(strona[0].picture->calls.size(), 4u);
    EXPECT_GE(strona[0].picture->width, 297);
    EXPECT_GE(strona[0].picture->height, 210);

    d->Command1_Click();
    ASSERT_EQ(wyslane(), 1u);
    const auto& dokument = drukarki.powierzchnia.documents()[0];
    ASSERT_EQ(dokument.size(), 1u);
    EXPECT_EQ(dokument[0].kind, DrawCall::Kind::Picture);
    EXPECT_EQ(zapisy[RodzajDokumentu::Przelew], 1);
  }
  EXPECT_EQ(FullPageBuffer::zaladowany(), nullptr);

  // Any other kind draws straight on the preview page.
  stan().RodzajWydruku = 1;
  zapisz_ini(QStringLiteral("wydruk"), QStringLiteral("rodzaj"), QStringLiteral("1"), ini());
  dialog()->Command3_Click();
  EXPECT_EQ(PrintPreviewWindow::zaladuj().strona(0).surface().texts().size(), 4);
  EXPECT_EQ(FullPageBuffer::zaladowany(), nullptr);
}

TEST_F(PrintDialogTest, PreviewPagesThroughTheRunAndLeavesTheDialogOpen) {
  stan_wydruku().JakiDokument = RodzajDokumentu::Raport;
  klasy.stronRaportu = 3;
  auto d = dialog();
  d->show();

  d->Command3_Click();

  PrintPreviewWindow* podglad = PrintPreviewWindow::zaladowany();
  ASSERT_TRUE(podglad);
  EXPECT_TRUE(podglad->isVisible());
  EXPECT_EQ(podglad->licznik()->text(), "1/3");
  EXPECT_FALSE(podglad->przyciskWstecz()->isEnabled());
  EXPECT_TRUE(podglad->przyciskDalej()->isEnabled());
  podglad->przyciskDalej()->click();
  podglad->przyciskDalej()->click();
  EXPECT_EQ(podglad->licznik()->text(), "3/3");
  EXPECT_FALSE(podglad->przyciskDalej()->isEnabled());
  EXPECT_TRUE(podglad->strona(2).isVisible());
  EXPECT_FALSE(podglad->strona(0).isVisible());

  // Another preview starts again from the first page.
  d->Command3_Click();
  EXPECT_EQ(podglad->licznik()->text(), "1/3");
  EXPECT_EQ(podglad->strona(0).surface().texts().size(), 1);

  EXPECT_TRUE(d->isVisible());
  EXPECT_TRUE(d->isEnabled());
  EXPECT_EQ(wyslane(), 0u);
  EXPECT_TRUE(msgs.shown.empty());
}

TEST_F(PrintDialogTest, SavePdfRunsThePrintIntoAFileEvenWithoutPrinters) {
  drukarki.nazwy.clear();
  stan_wydruku().JakiDokument = RodzajDokumentu::Przelew;
  QTemporaryDir dir;
  const QString plik = dir.filePath(QStringLiteral("przelew.pdf"));
  QString proponowany;
  auto d = dialog();
  d->wybierz_plik_pdf = [&](const QString& p) {
    proponowany = p;
    return plik;
  };
  d->Text2->setText(QStringLiteral("2"));

  d->ZapiszPdf_Click();

  EXPECT_TRUE(proponowany.endsWith(
      QStringLiteral("/przelew_%1.pdf").arg(QDate::currentDate().toString(Qt::ISODate))));
  const auto slowa = pdf_words(plik);
  int kopii = 0;
  int ostatniaStrona = -1;
  for (const PdfWord& s : slowa) {
    kopii += s.text == QStringLiteral("clsWydruk.DrukujZamow");
    ostatniaStrona = std::max(ostatniaStrona, s.page);
  }
  EXPECT_EQ(kopii, 8);
  EXPECT_EQ(ostatniaStrona, 1);
  EXPECT_EQ(zapisy[RodzajDokumentu::Przelew], 1);
  EXPECT_EQ(wyczyszczono, 1);
  EXPECT_EQ(wyslane(), 0u);
  EXPECT_EQ(d->result(), QDialog::Accepted);
  EXPECT_TRUE(msgs.shown.empty());
}

TEST_F(PrintDialogTest, ACancelledOrUnwritableFileLeavesTheDialogOpen) {
  const struct {
    const char* plik;
    size_t komunikatow;
  } przypadki[] = {{"", 0}, {"/nie/ma/takiego/folderu/x.pdf", 1}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.plik);
    msgs.shown.clear();
    auto d = dialog();
    d->show();
    d->wybierz_plik_pdf = [&](const QString&) { return QString::fromLatin1(p.plik); };
    d->ZapiszPdf_Click();
    EXPECT_TRUE(d->isVisible());
    EXPECT_TRUE(zapisy.empty());
    EXPECT_TRUE(klasy.wywolania.empty());
    ASSERT_EQ(msgs.shown.size(), p.komunikatow);
    if (p.komunikatow) {
      EXPECT_TRUE(
          msgs.shown[0].text.endsWith(QStringLiteral("; Klasa: frmDrukarka;Funkcja:ZapiszPdf_Click")));
    }
  }
}

TEST_F(PrintDialogTest, TheCopiesBoxTakesDigitsOnly) {
  auto d = dialog();
  d->Text2->clear();
  QTest::keyClicks(d->Text2, QStringLiteral("a2,b-5"));
  EXPECT_EQ(d->Text2->text(), "25");
}

TEST_F(PrintDialogTest, UstawOpensThePageSetupOfTheChosenPrinter) {
  auto d = dialog();
  d->lst->setCurrentRow(1);
  drukarki.wybrana.clear();
  d->Command4_Click();
  EXPECT_EQ(drukarki.ustawieniaStrony, 1);
  EXPECT_EQ(drukarki.wybrana, "Druga");
}

}  // namespace

// The dialog holds every other window while it is open; whatever another
// screen still does to the print state in that time (its own job, an F2
// that fills the buffers anew) never reaches the printout or the store.
TEST_F(PrintDialogTest, TheRunPrintsAndStoresTheJobAsItStoodWhenTheDialogOpened) {
  stan_wydruku().JakiDokument = RodzajDokumentu::Przelew;
  stan_wydruku().BuforWydruku.dost_nazwa = QStringLiteral("Pierwszy odbiorca");
  QStringList wydrukowani;
  for (KlasaWydruku klasa : {KlasaWydruku::BankTransferForm, KlasaWydruku::BankTransferOverprint}) {
    zarejestruj_klase_wydruku(
        klasa, [&](const Kopia&, PrintSurface&) { wydrukowani << stan_wydruku().BuforWydruku.dost_nazwa; });
  }
  QString zapisany;
  zarejestruj_zapis_po_wydruku(RodzajDokumentu::Przelew,
                               [&] { zapisany = stan_wydruku().BuforWydruku.dost_nazwa; });
  auto d = dialog();
  EXPECT_EQ(d->windowModality(), Qt::ApplicationModal);

  stan_wydruku().JakiDokument = RodzajDokumentu::Zbiorczy;
  stan_wydruku().BuforWydruku.dost_nazwa = QStringLiteral("Drugi odbiorca");
  d->Command1_Click();

  ASSERT_FALSE(wydrukowani.isEmpty());
  EXPECT_EQ(wydrukowani.filter(QStringLiteral("Drugi")), QStringList{});
  EXPECT_TRUE(std::none_of(klasy.wywolania.begin(), klasy.wywolania.end(), [](const WywolanieKlasy& w) {
    return w.klasa == KlasaWydruku::CollectiveOrderPrint;
  }));
  EXPECT_EQ(zapisany, "Pierwszy odbiorca");
}

// A printing class that reports an error of its own (a calibration value
// that is no number) fails the run: nothing is sent and nothing stored.
TEST_F(PrintDialogTest, AClassThatReportsItsOwnErrorFailsTheRunAndNothingIsStored) {
  for (KlasaWydruku klasa : {KlasaWydruku::BankTransferForm, KlasaWydruku::BankTransferOverprint,
                             KlasaWydruku::ZusFormPrint, KlasaWydruku::ZusOverprint}) {
    zarejestruj_klase_wydruku(klasa, [](const Kopia&, PrintSurface& s) {
      s.Print(QStringLiteral("połowa"));
      oznacz_blad_wydruku();
    });
  }
  for (const RodzajDokumentu rodzaj : {RodzajDokumentu::Przelew, RodzajDokumentu::Zus}) {
    SCOPED_TRACE(static_cast<int>(rodzaj));
    msgs.shown.clear();
    stan_wydruku().JakiDokument = rodzaj;
    dialog()->Command1_Click();
    EXPECT_TRUE(zapisy.empty());
    EXPECT_EQ(wyslane(), 0u);
    EXPECT_EQ(msgs.texts_shown(), QStringList{kWydrukPrzerwany});
  }
}

// Print kind "." is the full form's: an overprint prints straight on its
// page, adds no blank page from the empty buffer, and its preview shows it.
TEST_F(PrintDialogTest, PrintKindDotWithAnOverprintPrintsAndPreviewsTheOverprint) {
  zapisz_ini(QStringLiteral("wydruk"), QStringLiteral("rodzaj"), QStringLiteral("5"), ini());
  zapisz_ini(QStringLiteral("wydruk_nadruk"), QStringLiteral("wn"), QStringLiteral("1"), ini());
  stan().RodzajWydruku = 5;
  stan_wydruku().JakiDokument = RodzajDokumentu::Przelew;
  auto d = dialog();
  d->Command3_Click();
  const auto bez_obrazu = [](const std::vector<DrawCall>& kroki) {
    return std::none_of(kroki.begin(), kroki.end(),
                        [](const DrawCall& c) { return c.kind == DrawCall::Kind::Picture; });
  };
  const RecordingSurface& strona = PrintPreviewWindow::zaladuj().strona(0).surface();
  EXPECT_FALSE(strona.texts().filter(QStringLiteral("clsWydruk1.DrukujSameZnaki")).isEmpty());
  EXPECT_TRUE(bez_obrazu(strona.calls()));

  d->Command1_Click();
  ASSERT_EQ(wyslane(), 1u);
  EXPECT_TRUE(bez_obrazu(drukarki.powierzchnia.documents()[0]));
  EXPECT_EQ(zapisy[RodzajDokumentu::Przelew], 1);
}
