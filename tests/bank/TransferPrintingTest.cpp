#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QLineEdit>
#include <QListWidget>
#include <QPageLayout>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <map>
#include <memory>

#include "bank/Registration.h"
#include "bank/TransferWindow.h"
#include "contractors/ContractorRecord.h"
#include "domain/AppError.h"
#include "storage/AppState.h"
#include "storage/IniFile.h"
#include "widgets/ScreenRegistry.h"
#include "printing/AfterPrint.h"
#include "printing/BankTransferForm.h"
#include "printing/FullPageBuffer.h"
#include "printing/PrintDialog.h"
#include "printing/PrintPreviewWindow.h"
#include "printing/PrintService.h"
#include "printing/PrintJob.h"
#include "printing/PrintPlan.h"
#include "printing/PrintingClasses.h"
#include "printing/RecordingSurface.h"
#include "printing/SystemPrintService.h"
#include "tests/bank/DefaultCompany.h"
#include "tests/support/CupsPdfQueue.h"
#include "tests/support/DatabaseRows.h"
#include "tests/support/ProgramFolderFixture.h"
#include "tests/support/ReplayedDrawing.h"
#include "tests/support/WaitFor.h"

namespace {

// One printer that records what is drawn; it can be made to fail.
class DrukarkaTestowa final : public PrintService {
 public:
  QStringList drukarki() const override { return {QStringLiteral("Testowa")}; }
  void wybierz_drukarke(const QString&) override {
    if (zepsuta) throw AppError(9, QStringLiteral("Indeks poza zakresem"));
  }
  bool ustaw_kopie(int) override { return true; }
  bool ustaw_orientacje(bool) override { return true; }
  PrintSurface& printer() override { return kartka; }
  void ustaw_strone(QWidget*) override {}

  bool zepsuta = false;
  RecordingSurface kartka{297, 210};
};

DrukarkaTestowa* g_drukarka = nullptr;
PrintService& drukarka_testowa() { return *g_drukarka; }

PrintDialog* dialog_wydruku() {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (auto* d = qobject_cast<PrintDialog*>(w); d && d->isVisible()) return d;
  }
  return nullptr;
}

class TransferPrintingTest : public ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    stan().data_startu = QDate(2024, 3, 15);
    g_drukarka = &drukarka;
    TransferWindow::drukarki = &drukarka_testowa;
    zarejestruj_ekrany_bank();
    stan().RodzajWydruku = 1;
    stan().WydrukKolorowy = 1;
    stan().DrukujWKratkach = 1;

    dodaj_domyslna_firme([](ContractorRecord& k) {
      k.set_miejscowosc(QStringLiteral("Warszawa"));
      k.set_Lk(QStringLiteral("08"));
      k.set_NrBanku(QStringLiteral("10901014"));
      k.set_rachunek1(QStringLiteral("0000000112233445"));
    });

    okno = std::make_unique<TransferWindow>();
    okno->show();
    okno->recipientNameBoxes[0]->setText(QStringLiteral(" Jan Kowalski "));
    okno->recipientNameBoxes[1]->setText(QStringLiteral("Łódź Piotrkowska 12"));
    okno->recipientAccountHeadBoxes[0]->setText(QStringLiteral("30"));
    okno->recipientAccountHeadBoxes[1]->setText(QStringLiteral("11402004"));
    okno->recipientAccountBox->setText(QStringLiteral("0000320201234567"));
    okno->recipientIdBox->setText(QStringLiteral("5"));
    okno->titleBoxes[0]->setText(QStringLiteral("Faktura 7"));
    okno->amountBox->setText(QStringLiteral("1250,40"));
  }
  void TearDown() override {
    if (PrintDialog* d = dialog_wydruku()) delete d;
    okno.reset();
    TransferWindow::drukarki = &drukarki_systemu;
    delete PrintPreviewWindow::zaladowany();
    FullPageBuffer::zwolnij();
    wyczysc_klasy_wydruku();
    wyczysc_po_wydruku_dokumentu();
    ekrany::wyczysc();
    ProgramFolderTest::TearDown();
  }

  // "Drukuj" on the screen; the print dialog it opened.
  PrintDialog* drukuj() {
    okno->printButton->click();
    return dialog_wydruku();
  }
  // The texts drawn at the row y of the first copy, left to right.
  QString wiersz(const std::vector<DrawCall>& kroki, double y) const {
    std::vector<std::pair<double, QString>> w;
    for (const DrawCall& c : kroki) {
      if (c.kind == DrawCall::Kind::Text && std::abs(c.y1 - 2 - y) < 1e-9 && c.x1 < 12 + 136.3) {
        w.push_back({c.x1, c.text});
      }
    }
    std::sort(w.begin(), w.end());
    QString t;
    for (const auto& [x, z] : w) t += z;
    return t;
  }

  DrukarkaTestowa drukarka;
  std::unique_ptr<TransferWindow> okno;
};

TEST_F(TransferPrintingTest, APrintedTransferIsStoredApprovedAndTheRecipientCleared) {
  PrintDialog* d = drukuj();
  ASSERT_TRUE(d);
  EXPECT_FALSE(okno->isEnabled());
  EXPECT_TRUE(d->isEnabled());
  EXPECT_EQ(okno->progressBar->value(), 90);
  const PrintJob& zadanie = d->zadanie();
  EXPECT_EQ(zadanie.kind, DocumentKind::Transfer);
  EXPECT_EQ(zadanie.transfer.text.dost_nazwa, "Jan Kowalski");
  EXPECT_EQ(zadanie.transfer.text.dost_bank_konto, "114020040000320201234567");
  EXPECT_EQ(zadanie.transfer.text.my_bank_konto, "109010140000000112233445");
  EXPECT_EQ(zadanie.transfer.characters.dost_bank, "11402004");
  EXPECT_TRUE(zadanie.transfer.printDate);
  EXPECT_EQ(zadanie.transfer.date, QDate(2024, 3, 15));
  EXPECT_EQ(db_count(QStringLiteral("kartoteka")), 0);

  d->printButton()->click();

  // Four copies of the grey form, the data in its cells.
  ASSERT_EQ(drukarka.kartka.documents().size(), 1u);
  const std::vector<DrawCall>& kroki = drukarka.kartka.documents()[0];
  EXPECT_EQ(wiersz(kroki, 3), "Jan Kowalski");
  EXPECT_EQ(wiersz(kroki, 21), "30114020040000320201234567");
  EXPECT_EQ(wiersz(kroki, 29), "1250,40");
  int nazwy = 0;
  for (const DrawCall& c : kroki) nazwy += c.kind == DrawCall::Kind::Text && c.text == "J";
  EXPECT_EQ(nazwy, 4);

  const QVariantMap r = db_row(QStringLiteral("SELECT * FROM kartoteka"));
  EXPECT_EQ(r.value("bufor").toInt(), 0);
  EXPECT_EQ(r.value("dost_nazwa").toString(), " Jan Kowalski ");
  EXPECT_EQ(r.value("kwota").toString(), "1250,40");
  EXPECT_EQ(r.value("id_kontrah").toInt(), 5);
  EXPECT_EQ(r.value("my_nazwa").toString(), "Nasza Firma");

  EXPECT_TRUE(okno->recipientNameBoxes[0]->text().isEmpty());
  EXPECT_TRUE(okno->recipientAccountBox->text().isEmpty());
  EXPECT_EQ(okno->titleBoxes[0]->text(), "Faktura 7");
  EXPECT_TRUE(okno->isEnabled());
  EXPECT_EQ(okno->progressBar->value(), 0);
  EXPECT_TRUE(czekaj_az([] { return dialog_wydruku() == nullptr; }));
  okno->restoreRecipientButton->click();
  EXPECT_EQ(okno->recipientNameBoxes[0]->text(), " Jan Kowalski ");
}

// The printout is drawn from the job alone: the job the screen handed its
// print dialog, drawn again with no screen, no dialog and a fresh program
// state (only the settings: the program folder and the print kind), paints
// the very page the print through the screen sent to the printer.
TEST_F(TransferPrintingTest, TheJobAloneDrawsThePageThePrintThroughTheScreenSent) {
  PrintDialog* d = drukuj();
  ASSERT_TRUE(d);
  PrintJob zadanie = d->zadanie();
  // "Nie drukuj w kratkach" as the dialog shows it.
  zadanie.cells = d->cellsBox()->isChecked() ? 1 : 0;
  d->printButton()->click();
  ASSERT_EQ(drukarka.kartka.documents().size(), 1u);
  const std::vector<DrawCall> przez_ekran = drukarka.kartka.documents()[0];
  ASSERT_TRUE(czekaj_az([] { return dialog_wydruku() == nullptr; }));
  okno.reset();

  const QString katalog = stan().katalog_programu;
  wyczysc_klasy_wydruku();
  resetuj_stan();
  stan().katalog_programu = katalog;
  stan().RodzajWydruku = 1;
  stan().WydrukKolorowy = 1;
  RecordingSurface kartka{297, 210};
  for (PrintPlan::Step krok : plan_wydruku(zadanie.kind, sciezka_ini()).kopie) {
    krok.kopia.PodgladCzyWydruk = 1;
    BankTransferForm().DrukujZamow(zadanie, krok.kopia, kartka);
  }

  ASSERT_EQ(kartka.calls().size(), przez_ekran.size());
  const auto obraz = [](const std::vector<DrawCall>& kroki) {
    return obraz_rysunku(297, 210, [&](PrintSurface& s) { s.Replay(kroki); }, false);
  };
  const QImage wzor = obraz(przez_ekran);
  EXPECT_GT(zamalowane_piksele(wzor), 10000);
  EXPECT_EQ(rozne_piksele(wzor, obraz(kartka.calls())), 0);
}

TEST_F(TransferPrintingTest, TheInstalledSettingsPutTheFourCopiesWellInsideAnA4Sheet) {
  drukuj()->printButton()->click();
  ASSERT_EQ(drukarka.kartka.documents().size(), 1u);
  // Everything but the cutting lines, which run out to the sheet's edges,
  // stays clear of a printer's unprintable margin of about 5 mm.
  double lewo = 1e9, prawo = -1e9, gora = 1e9, dol = -1e9;
  const auto obejmij = [&](double x, double y) {
    lewo = std::min(lewo, x);
    prawo = std::max(prawo, x);
    gora = std::min(gora, y);
    dol = std::max(dol, y);
  };
  for (const DrawCall& c : drukarka.kartka.documents()[0]) {
    if (c.dashed) continue;
    obejmij(c.x1, c.y1);
    if (c.kind == DrawCall::Kind::Line || c.kind == DrawCall::Kind::Rectangle) obejmij(c.x2, c.y2);
    if (c.kind == DrawCall::Kind::Picture) obejmij(c.x1 + c.picture->width, c.y1 + c.picture->height);
  }
  EXPECT_GE(lewo, 5);
  EXPECT_LE(prawo, 297 - 7);
  EXPECT_GE(gora, 0);
  EXPECT_LE(dol, 210 - 10);
}

TEST_F(TransferPrintingTest, AWorkingCopyAndPrintIsStoredAsAWorkingCopy) {
  okno->workingCopyBox->click();
  ASSERT_EQ(okno->alsoPrintBox->checkState(), Qt::Checked);
  PrintDialog* d = drukuj();
  ASSERT_TRUE(d);
  d->printButton()->click();
  EXPECT_EQ(drukarka.kartka.documents().size(), 1u);
  EXPECT_EQ(db_row(QStringLiteral("SELECT bufor FROM kartoteka")).value("bufor").toInt(), 1);
}

TEST_F(TransferPrintingTest, ARecipientBankNumberNotOfEightCharactersStopsTheRun) {
  for (const char* bank : {"1140200", "", " 1140200 "}) {
    SCOPED_TRACE(bank);
    msgs.shown.clear();
    okno->recipientAccountHeadBoxes[1]->setText(QString::fromLatin1(bank));
    drukuj();
    EXPECT_EQ(msgs.texts_shown(), QStringList{"Nieprawidłowy Numer Banku"});
    EXPECT_TRUE(czekaj_az([] { return dialog_wydruku() == nullptr; }));
    EXPECT_TRUE(okno->isEnabled());
    EXPECT_EQ(okno->progressBar->value(), 0);
  }
  EXPECT_EQ(db_count(QStringLiteral("kartoteka")), 0);
  EXPECT_TRUE(drukarka.kartka.documents().empty());
  EXPECT_EQ(okno->recipientNameBoxes[0]->text(), " Jan Kowalski ");
}

TEST_F(TransferPrintingTest, AFailingPrintStoresNothingAndGivesTheScreenBack) {
  PrintDialog* d = drukuj();
  ASSERT_TRUE(d);
  drukarka.zepsuta = true;
  d->printButton()->click();

  EXPECT_EQ(msgs.texts_shown(), QStringList{"Błąd nr: 9 Opis: Brak poprawnie zainstalowanej drukarki"});
  EXPECT_EQ(db_count(QStringLiteral("kartoteka")), 0);
  EXPECT_TRUE(drukarka.kartka.documents().empty());
  EXPECT_TRUE(okno->isEnabled());
  EXPECT_EQ(okno->recipientNameBoxes[0]->text(), " Jan Kowalski ");
  EXPECT_EQ(okno->recipientAccountBox->text(), "0000320201234567");
}

TEST_F(TransferPrintingTest, AFailingStoreShowsTheErrorAndKeepsTheScreen) {
  PrintDialog* d = drukuj();
  ASSERT_TRUE(d);
  stan().baza_danych.exec(QStringLiteral("DROP TABLE kartoteka"));
  d->printButton()->click();

  ASSERT_EQ(msgs.shown.size(), 1u);
  EXPECT_TRUE(msgs.shown[0].text.startsWith("wystąpił następujący błąd: Numer: "));
  EXPECT_EQ(okno->recipientNameBoxes[0]->text(), " Jan Kowalski ");
  EXPECT_EQ(okno->recipientNameBoxes[1]->text(), "Łódź Piotrkowska 12");
  EXPECT_EQ(okno->recipientAccountHeadBoxes[1]->text(), "11402004");
  EXPECT_EQ(okno->recipientAccountBox->text(), "0000320201234567");
  EXPECT_EQ(okno->recipientIdBox->text(), "5");
  EXPECT_TRUE(okno->isEnabled());
}

// However many copies a run makes (copy by copy into a PDF file here), the
// recipient is cleared once, and "przywróć ostatniego" brings back the
// printed one.
TEST_F(TransferPrintingTest, RestoringTheLastRecipientWorksAfterARunOfSeveralCopies) {
  QTemporaryDir katalog;
  PrintDialog* d = drukuj();
  ASSERT_TRUE(d);
  d->copiesBox()->setText(QStringLiteral("2"));
  d->wybierz_plik_pdf = [&](const QString&) { return katalog.filePath(QStringLiteral("przelew.pdf")); };
  d->pdfButton()->click();

  EXPECT_TRUE(okno->recipientNameBoxes[0]->text().isEmpty());
  okno->restoreRecipientButton->click();
  EXPECT_EQ(okno->recipientNameBoxes[0]->text(), " Jan Kowalski ");
  EXPECT_EQ(okno->recipientAccountHeadBoxes[1]->text(), "11402004");
  EXPECT_EQ(okno->recipientAccountBox->text(), "0000320201234567");
  EXPECT_EQ(db_count(QStringLiteral("kartoteka")), 1);
}

TEST_F(TransferPrintingTest, CancellingTheDialogStoresNothing) {
  PrintDialog* d = drukuj();
  ASSERT_TRUE(d);
  d->cancelButton()->click();
  EXPECT_TRUE(okno->isEnabled());
  EXPECT_EQ(okno->progressBar->value(), 0);
  EXPECT_EQ(db_count(QStringLiteral("kartoteka")), 0);
  EXPECT_EQ(okno->recipientNameBoxes[0]->text(), " Jan Kowalski ");
}

TEST_F(TransferPrintingTest, TheOverprintGoesThroughTheSameRoad) {
  zapisz_ini(QStringLiteral("wydruk_nadruk"), QStringLiteral("wn"), QStringLiteral("1"), ini());
  // "Drukuj w kratkach" puts the characters in the blank's cells.
  zapisz_ini(QStringLiteral("wydruk"), QStringLiteral("kratki"), QStringLiteral("1"), ini());
  stan().DrukujWKratkach = 1;
  PrintDialog* d = drukuj();
  ASSERT_TRUE(d);
  d->printButton()->click();
  ASSERT_EQ(drukarka.kartka.documents().size(), 1u);
  const std::vector<DrawCall>& kroki = drukarka.kartka.documents()[0];
  // The installed calibration puts the characters where the full form has
  // its cells.
  // The boxes go character by character as they stand.
  EXPECT_EQ(wiersz(kroki, 3), " Jan Kowalski ");
  EXPECT_EQ(wiersz(kroki, 21), "30114020040000320201234567");
  EXPECT_EQ(wiersz(kroki, 29), "XPLN1250,40");
  EXPECT_EQ(db_count(QStringLiteral("kartoteka")), 1);
}

// The road of a new user, printed for real: the PDF of the CUPS queue shows
// the recipient, the account and the amount in the cells of the form.
TEST_F(TransferPrintingTest, ATransferPrintsThroughCupsWithItsDataInTheCells) {
  const auto kolejka = znajdz_kolejke_pdf();
  if (!kolejka)
    GTEST_SKIP() << "No CUPS-PDF printer queue: run scripts/cups_pdf.sh as root (make test does it)";
  TransferWindow::drukarki = &drukarki_systemu;
  // Other programs print through the queue too: the second title line
  // carries a mark of this run.
  const QString znak = QString::number(QDateTime::currentMSecsSinceEpoch() % 1000000 + 1000000);
  okno->titleBoxes[1]->setText(znak);
  const QDateTime start = QDateTime::currentDateTime().addSecs(-1);

  PrintDialog* d = drukuj();
  ASSERT_TRUE(d);
  const auto wiersze = d->printerList()->findItems(kolejka->nazwa, Qt::MatchExactly);
  ASSERT_EQ(wiersze.size(), 1);
  d->printerList()->setCurrentItem(wiersze[0]);
  d->printButton()->click();
  EXPECT_EQ(db_count(QStringLiteral("kartoteka")), 1);

  SystemPrintService usluga;
  usluga.wybierz_drukarke(kolejka->nazwa);
  usluga.ustaw_orientacje(true);
  const QRectF obszar = usluga.drukarka().pageLayout().paintRect(QPageLayout::Millimeter);
  const double x0 = obszar.left() + 12, y0 = obszar.top() + 2, s = 4.7;
  // The characters of a row (y from, to) of copy 1, one per word, each with
  // the cell its left edge lies in (cell 1 from x 0), as "c@cell". The
  // queue may hand the landscape sheet over as a portrait page turned by a
  // quarter: the sheet's x then runs up the page.
  const auto komorki = [&](const std::vector<PdfWord>& slowa, double y_od, double y_do) {
    std::vector<std::pair<double, QString>> w;
    for (const PdfWord& p : slowa) {
      const bool obrocona = p.pageWidth < p.pageHeight;
      const double x = (obrocona ? p.pageHeight - p.yMax : p.xMin) / kPtNaMm - x0;
      const double yc = (obrocona ? p.xMin + p.xMax : p.yMin + p.yMax) / 2 / kPtNaMm - y0;
      if (p.page == 0 && x > -1 && x < 27 * s && yc > y_od && yc < y_do) w.push_back({x, p.text});
    }
    std::sort(w.begin(), w.end());
    QStringList out;
    for (const auto& [x, t] : w) out << QStringLiteral("%1@%2").arg(t).arg(static_cast<int>(x / s) + 1);
    return out.join(QLatin1Char(' '));
  };
  QStringList oczekiwany;
  for (qsizetype i = 0; i < znak.size(); ++i) oczekiwany << QStringLiteral("%1@%2").arg(znak[i]).arg(i + 1);
  const std::vector<PdfWord> slowa = czekaj_na_pdf(*kolejka, start, [&](const std::vector<PdfWord>& w) {
    return komorki(w, 70.2, 76.2) == oczekiwany.join(QLatin1Char(' '));
  });
  ASSERT_FALSE(slowa.empty()) << "no PDF with the transfer in " << kolejka->katalog.toStdString();

  EXPECT_EQ(komorki(slowa, 3, 8), "J@1 a@2 n@3 K@5 o@6 w@7 a@8 l@9 s@10 k@11 i@12");
  EXPECT_EQ(komorki(slowa, 20, 26),
            "3@1 0@2 1@3 1@4 4@5 0@6 2@7 0@8 0@9 4@10 0@11 0@12 0@13 0@14 3@15 2@16 0@17 2@18 0@19 1@20 "
            "2@21 3@22 4@23 5@24 6@25 7@26");
  const QString kwota = komorki(slowa, 28.5, 34.5);
  EXPECT_TRUE(kwota.endsWith("1@16 2@17 5@18 0@19 ,@20 4@21 0@22")) << kwota.toStdString();
}

// Each of the nine full layouts and both overprint modes, printed for real:
// the queue's PDF holds the recipient, the account and the amount. A word of
// the PDF is a whole text or, where the layout prints cell by cell, one
// character, so the page's words are read joined in their order.
TEST_F(TransferPrintingTest, EveryLayoutPrintsThroughCups) {
  const auto kolejka = znajdz_kolejke_pdf();
  if (!kolejka)
    GTEST_SKIP() << "No CUPS-PDF printer queue: run scripts/cups_pdf.sh as root (make test does it)";
  TransferWindow::drukarki = &drukarki_systemu;
  struct Uklad {
    const char* wn;
    const char* klucz;
    int rodzaj;
  };
  std::vector<Uklad> uklady;
  for (int r = 0; r <= 8; ++r) uklady.push_back({"0", "rodzaj", r});
  for (int r = 0; r <= 1; ++r) uklady.push_back({"1", "rodzajnadruk", r});
  for (const Uklad& u : uklady) {
    SCOPED_TRACE(QStringLiteral("wn %1 %2 %3").arg(u.wn, u.klucz).arg(u.rodzaj).toStdString());
    zapisz_ini(QStringLiteral("wydruk_nadruk"), QStringLiteral("wn"), QString::fromLatin1(u.wn), ini());
    zapisz_ini(QStringLiteral("wydruk"), QString::fromLatin1(u.klucz), QString::number(u.rodzaj), ini());
    stan().RodzajWydruku = u.rodzaj;
    // As the main window and the options screen set it from the layout.
    stan().WydrukKolorowy = u.klucz == QLatin1String("rodzaj") && u.rodzaj == 0 ? 0 : 1;
    const QString znak = QStringLiteral("Z%1").arg(QDateTime::currentMSecsSinceEpoch() % 100000000);
    msgs.shown.clear();
    // A real print clears the recipient for the next transfer.
    okno->recipientNameBoxes[0]->setText(QStringLiteral("Jan Kowalski"));
    okno->recipientNameBoxes[1]->setText(QStringLiteral("Łódź Piotrkowska 12"));
    okno->recipientAccountHeadBoxes[0]->setText(QStringLiteral("30"));
    okno->recipientAccountHeadBoxes[1]->setText(QStringLiteral("11402004"));
    okno->recipientAccountBox->setText(QStringLiteral("0000320201234567"));
    okno->titleBoxes[0]->setText(znak);
    const QDateTime start = QDateTime::currentDateTime().addSecs(-1);

    PrintDialog* d = drukuj();
    ASSERT_TRUE(d);
    const auto wiersze = d->printerList()->findItems(kolejka->nazwa, Qt::MatchExactly);
    ASSERT_EQ(wiersze.size(), 1);
    d->printerList()->setCurrentItem(wiersze[0]);
    d->printButton()->click();
    EXPECT_TRUE(msgs.shown.empty()) << msgs.texts_shown().join(QLatin1Char('|')).toStdString();

    // The rows of the sheet, each joined left to right, read both as the
    // page stands and turned by a quarter (a queue may hand a landscape
    // sheet over as a portrait page).
    const auto tekst = [](const std::vector<PdfWord>& slowa) {
      QString t;
      for (const bool obrocona : {false, true}) {
        std::map<std::pair<int, long>, std::vector<std::pair<double, QString>>> wiersze;
        for (const PdfWord& w : slowa) {
          const double wiersz = obrocona ? (w.xMin + w.xMax) / 2 : (w.yMin + w.yMax) / 2;
          const double x = obrocona ? -w.yMax : w.xMin;
          wiersze[{w.page, std::lround(wiersz)}].push_back({x, w.text});
        }
        for (auto& [klucz, w] : wiersze) {
          std::sort(w.begin(), w.end());
          for (const auto& [x, z] : w) t += z;
          t += QLatin1Char('\n');
        }
      }
      return t.toUpper();
    };
    QString pdf;
    const std::vector<PdfWord> slowa = czekaj_na_pdf(
        *kolejka, start, [&](const std::vector<PdfWord>& w) { return tekst(w).contains(znak.toUpper()); }, &pdf);
    ASSERT_FALSE(slowa.empty()) << "no PDF in " << kolejka->katalog.toStdString();
    // The overprints come after the full forms on the same printer: their
    // characters stand on the blank, with no white box behind them.
    if (u.wn[0] == '1') {
      EXPECT_EQ(biale_piksele_pdf(pdf), 0) << pdf.toStdString();
    }
    const QString t = tekst(slowa);
    EXPECT_TRUE(t.contains(QStringLiteral("JANKOWALSKI"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("114020040000320201234567"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("1250,40"))) << t.toStdString();
  }
  EXPECT_EQ(db_count(QStringLiteral("kartoteka")), static_cast<int>(uklady.size()));
}

}  // namespace
