#include <gtest/gtest.h>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSqlField>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <map>

#include "core/AppState.h"
#include "printing/PrintState.h"
#include "core/IniFile.h"
#include "printing/AfterPrint.h"
#include "printing/PrintPreviewWindow.h"
#include "printing/FullPageBuffer.h"
#include "printing/PrintDialog.h"
#include "tests/printing/FakePrinting.h"
#include "tests/support/PdfWords.h"
#include "tests/support/ProgramFolderFixture.h"

namespace {

class PrintDialogTest : public ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    for (int kind : {0, 1, 2}) zarejestruj_zapis_po_wydruku(kind, [this, kind] { ++zapisy[kind]; });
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
  std::map<int, int> zapisy;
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
  stan_wydruku().JakiDokument = 0;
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
  stan_wydruku().JakiDokument = 0;
  auto d = dialog();
  d->Text2->setText(QStringLiteral("3"));

  d->Command1_Click();

  EXPECT_EQ(wyslane(), 3u);
  EXPECT_EQ(zapisy[0], 1);
  EXPECT_EQ(wyczyszczono, 3);
  EXPECT_EQ(postep.front(), 100);
  EXPECT_EQ(postep.back(), 0.0001);
  EXPECT_TRUE(okno.isEnabled());
  EXPECT_EQ(d->result(), QDialog::Accepted);
}

TEST_F(PrintDialogTest, APrinterThatMakesTheCopiesGetsTheJobOnce) {
  stan_wydruku().JakiDokument = 3;
  auto d = dialog();
  d->Text2->setText(QStringLiteral("3"));
  d->Command1_Click();
  EXPECT_EQ(wyslane(), 1u);
  EXPECT_EQ(drukarki.kopie, 3);
  EXPECT_TRUE(zapisy.empty());
}

TEST_F(PrintDialogTest, StoringAfterAPrintFollowsTheKindAndTheBox) {
  const struct {
    int JakiDokument;
    bool zapiszDoKartoteki;
    int zapisow;
  } przypadki[] = {{0, true, 1}, {0, false, 0}, {1, false, 1}, {2, false, 1}, {5, true, 0}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.JakiDokument);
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
  stan_wydruku().JakiDokument = 0;
  stan_wydruku().usun_po_wydruku = 1;
  stan_wydruku().nr_usun_po_wydruku = 42;
  stan_wydruku().rejestr_pzs = 2;
  dialog()->Command1_Click();
  EXPECT_EQ(usuniete, (std::vector<std::pair<int, int>>{{42, 2}}));
  EXPECT_EQ(stan_wydruku().usun_po_wydruku, 0);
}

TEST_F(PrintDialogTest, AZusOrTaxPrintDropsTheMarkAndRemovesNothing) {
  for (const int rodzaj : {1, 2}) {
    SCOPED_TRACE(rodzaj);
    stan_wydruku().JakiDokument = rodzaj;
    stan_wydruku().usun_po_wydruku = 1;
    stan_wydruku().nr_usun_po_wydruku = 42;
    dialog()->Command1_Click();
    EXPECT_EQ(stan_wydruku().usun_po_wydruku, 0);
  }
  EXPECT_TRUE(usuniete.empty());
}

TEST_F(PrintDialogTest, ARunThatFailsStoresNothingAndLeavesTheMark) {
  stan_wydruku().JakiDokument = 0;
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
  stan_wydruku().JakiDokument = 0;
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
  stan_wydruku().JakiDokument = 0;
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
    EXPECT_EQ(zapisy[0], 1);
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
  stan_wydruku().JakiDokument = 5;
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
  stan_wydruku().JakiDokument = 0;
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
  EXPECT_EQ(zapisy[0], 1);
  EXPECT_EQ(wyczyszczono, 2);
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
