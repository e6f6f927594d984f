/*
 * Drives the print dialog against fake printers and fake printing classes, from choosing a printer
 * to printing, previewing, saving a PDF and closing. A test fills in a job, builds the dialog from
 * a copy of it, calls the dialog's actions and then looks at what was recorded: documents sent,
 * store calls, kinds reported to the register, progress values and messages. The settings file and
 * the program state are shared with the dialog, so tests set them before building it.
 */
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
#include "printing/PrintJob.h"
#include "printing/RunFailure.h"
#include "tests/printing/FakePrinting.h"
#include "tests/support/MnemonicCheck.h"
#include "tests/support/PdfWords.h"
#include "tests/support/ProgramFolderFixture.h"

namespace {

// Plays the screen that opens the dialog and records what the dialog does to it. The job, the
// fakes and the counters are plain members, so every test starts with fresh ones.
class PrintDialogTest : public ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    // The callback is registered outside the fixture and captures this, so TearDown has to remove
    // it before the fixture is gone.
    zarejestruj_po_wydruku_dokumentu([this](int rodzaj) { wydrukowane.push_back(rodzaj); });
    ekran.okno = &okno;
    ekran.ustaw_postep = [this](double v) { postep.push_back(v); };
    ekran.czysc_kontrahenta = [this] { ++wyczyszczono; };
  }
  void TearDown() override {
    wyczysc_po_wydruku_dokumentu();
    // Preview and page buffer live outside the dialog and are released here even if a test failed
    // halfway.
    delete PrintPreviewWindow::zaladowany();
    FullPageBuffer::zwolnij();
    ProgramFolderTest::TearDown();
  }

  // The dialog for the job as it stands; the job stores by counting, unless
  // the test gave it its own storing.
  std::unique_ptr<PrintDialog> dialog() {
    // The dialog takes its job by move, so it gets a copy; the fixture's own job stays usable for
    // a further dialog. The counter takes the kind by value, so a later change of zadanie does not
    // redirect it.
    PrintJob z = zadanie;
    if (!z.store) z.store = [this, kind = z.kind] { ++zapisy[kind]; };
    return std::make_unique<PrintDialog>(drukarki, std::move(z), ekran);
  }
  // Reads the settings file itself and not the dialog, so it shows what has really been
  // remembered.
  QString numer() { return czytaj_ini(QStringLiteral("domyslna_drukarka"), QStringLiteral("numer"), ini()); }
  size_t wyslane() const { return drukarki.powierzchnia.documents().size(); }

  FakePrinters drukarki;
  FakeClasses klasy;
  QWidget okno;
  CallingScreen ekran;
  // Store calls by document kind. Looking up a kind with [] adds an entry of zero, so empty()
  // holds only if nothing was stored and no kind was looked up before.
  std::map<DocumentKind, int> zapisy;
  PrintJob zadanie;
  // The kinds of the documents reported to the register as printed.
  std::vector<int> wydrukowane;
  // Progress values in the order the dialog set them; both a run and a cancel are expected to end
  // with 0.0001.
  std::vector<double> postep;
  int wyczyszczono = 0;
};

TEST_F(PrintDialogTest, LoadListsThePrintersAndSelectsTheRememberedOne) {
  // With three printers the rows are 0 to 2. The numbers 3 and 7 are past the end and the negative
  // ones before the start, and all of them fall back to row 0.
  const struct {
    const char* zapamietany;
    int wiersz;
  } przypadki[] = {{"1", 1}, {"2", 2}, {"3", 0}, {"7", 0}, {"-999", 0}, {"-1", 0}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.zapamietany);
    zapisz_ini(QStringLiteral("domyslna_drukarka"), QStringLiteral("numer"),
               QString::fromLatin1(p.zapamietany), ini());
    auto d = dialog();
    ASSERT_EQ(d->printerList()->count(), 3);
    EXPECT_EQ(d->printerList()->item(0)->text(), "Pierwsza");
    EXPECT_EQ(d->printerList()->currentRow(), p.wiersz);
    EXPECT_EQ(drukarki.wybrana, drukarki.nazwy[p.wiersz]);
    // The row in use is written back: a stored "7" reads "0" once the dialog is built.
    EXPECT_EQ(numer(), QString::number(p.wiersz));
    EXPECT_TRUE(d->ObslugujeKopie());
    EXPECT_TRUE(d->storeBox()->isChecked());
    EXPECT_EQ(d->copiesBox()->text(), "1");
  }
}

TEST_F(PrintDialogTest, ChoosingAPrinterRemembersItAndTriesTheCopies) {
  auto d = dialog();
  // Changed after the dialog was built, when copies were still accepted, so a false answer below
  // shows that choosing a printer tries the copies again.
  drukarki.przyjmujeKopie = false;
  d->printerList()->setCurrentRow(2);
  EXPECT_EQ(numer(), "2");
  EXPECT_EQ(drukarki.wybrana, "Trzecia");
  EXPECT_FALSE(d->ObslugujeKopie());
}

TEST_F(PrintDialogTest, WithoutPrintersTheListSaysSoAndPrintingIsErrorNine) {
  drukarki.nazwy.clear();
  zadanie.kind = DocumentKind::Transfer;
  auto d = dialog();
  ASSERT_EQ(d->printerList()->count(), 1);
  // The list is not left empty but holds one line of text that is no printer.
  EXPECT_EQ(d->printerList()->item(0)->text(), "Brak Drukarek");

  d->print();

  EXPECT_EQ(msgs.texts_shown(), QStringList{"Błąd nr: 9 Opis: Brak poprawnie zainstalowanej drukarki"});
  EXPECT_TRUE(zapisy.empty());
  EXPECT_EQ(wyczyszczono, 0);
  // Even with error 9 the dialog closes as accepted, and the calling window and the progress bar
  // go back to rest; just the storing and the clearing of the recipient are left out.
  EXPECT_EQ(d->result(), QDialog::Accepted);
  EXPECT_TRUE(okno.isEnabled());
  EXPECT_EQ(postep.back(), 0.0001);
}

TEST_F(PrintDialogTest, APrinterWithoutCopiesGetsTheJobOncePerCopyAndTheDocumentIsStoredOnce) {
  drukarki.przyjmujeKopie = false;
  zadanie.kind = DocumentKind::Transfer;
  auto d = dialog();
  d->copiesBox()->setText(QStringLiteral("3"));

  d->print();

  // Three copies become three documents, while storing and clearing the recipient belong to the
  // job and happen once.
  EXPECT_EQ(wyslane(), 3u);
  EXPECT_EQ(zapisy[DocumentKind::Transfer], 1);
  EXPECT_EQ(wyczyszczono, 1);
  // Progress jumps to 100 at the start of the run and drops to 0.0001 at its end.
  EXPECT_EQ(postep.front(), 100);
  EXPECT_EQ(postep.back(), 0.0001);
  EXPECT_TRUE(okno.isEnabled());
  EXPECT_EQ(d->result(), QDialog::Accepted);
}

// The dialog is worked from the keyboard: Alt with the letter of the copies'
// label puts the cursor into its box, with the letter of "Drukuj" prints.
TEST_F(PrintDialogTest, AltWithTheUnderlinedLettersReachesTheCopiesAndPrints) {
  zadanie.kind = DocumentKind::Transfer;
  auto d = dialog();
  d->show();
  d->activateWindow();
  // Key shortcuts work only in the active window, so the test waits for the activation before it
  // sends any.
  ASSERT_TRUE(QTest::qWaitForWindowActive(d.get()));
  EXPECT_EQ(bledy_skrotow(d.get()), QStringList());
  EXPECT_EQ(etykiety_bez_pola(d.get()), QStringList());
  // Takes the key from the caption itself, so the test still holds when another letter is
  // underlined.
  const auto klawisz = [](const QString& podpis) {
    return static_cast<Qt::Key>(litera_skrotu(podpis).toUpper().unicode());
  };
  const auto etykiety = d->findChildren<QLabel*>();
  // Finds the label through its buddy, the link by which Alt and the label's letter move the
  // cursor into the box.
  const auto ilosc =
      std::find_if(etykiety.begin(), etykiety.end(), [&](QLabel* l) { return l->buddy() == d->copiesBox(); });
  ASSERT_NE(ilosc, etykiety.end());
  EXPECT_EQ(bez_skrotu((*ilosc)->text()), "Ilość");
  QTest::keyClick(d.get(), klawisz((*ilosc)->text()), Qt::AltModifier);
  EXPECT_EQ(QApplication::focusWidget(), d->copiesBox());
  EXPECT_EQ(bez_skrotu(d->printButton()->text()), "Drukuj");
  QTest::keyClick(d.get(), klawisz(d->printButton()->text()), Qt::AltModifier);
  // Qt answers a button's shortcut with an animated click that fires a moment later, so the
  // document may not be there yet when keyClick returns.
  EXPECT_TRUE(QTest::qWaitFor([&] { return wyslane() == 1; }, 2000));
  EXPECT_EQ(zapisy[DocumentKind::Transfer], 1);
}

TEST_F(PrintDialogTest, APrinterThatMakesTheCopiesGetsTheJobOnce) {
  zadanie.kind = DocumentKind::Collective;
  auto d = dialog();
  d->copiesBox()->setText(QStringLiteral("3"));
  d->print();
  EXPECT_EQ(wyslane(), 1u);
  // The number goes to the printer as a setting, and sending the job three times as well would
  // give nine copies.
  EXPECT_EQ(drukarki.kopie, 3);
  // A collective order is not stored, although the store box is ticked by default.
  EXPECT_TRUE(zapisy.empty());
}

TEST_F(PrintDialogTest, StoringAfterAPrintFollowsTheKindAndTheBox) {
  // The box decides for a transfer alone: ZUS and tax documents are stored with the box cleared,
  // and a report is not stored with it ticked.
  const struct {
    DocumentKind JakiDokument;
    bool zapiszDoKartoteki;
    int zapisow;
  } przypadki[] = {{DocumentKind::Transfer, true, 1},
                   {DocumentKind::Transfer, false, 0},
                   {DocumentKind::Zus, false, 1},
                   {DocumentKind::Tax, false, 1},
                   {DocumentKind::Report, true, 0}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(static_cast<int>(p.JakiDokument));
    // Transfer appears twice in the table, so the count of the first case must not carry over into
    // the second.
    zapisy.clear();
    zadanie.kind = p.JakiDokument;
    auto d = dialog();
    d->storeBox()->setChecked(p.zapiszDoKartoteki);
    d->print();
    EXPECT_EQ(zapisy[p.JakiDokument], p.zapisow);
  }
  EXPECT_TRUE(msgs.shown.empty());
}

// The register learns of every real print, so that a working copy it marked
// gives way to the printed document (register/AfterPrintMark.h).
TEST_F(PrintDialogTest, APrintedTransferIsReportedToTheRegister) {
  zadanie.kind = DocumentKind::Transfer;
  dialog()->print();
  // 0 is the number under which a transfer is reported; ZUS and tax follow as 1 and 2 in the next
  // test.
  EXPECT_EQ(wydrukowane, std::vector<int>{0});
}

// A ZUS or tax working copy printed again gives way to the stored document
// as a bank transfer does: the register gets the mark with the printed kind
// (it removes the copy only when the mark names that kind).
TEST_F(PrintDialogTest, AZusOrTaxPrintHandsTheMarkToTheRegisterWithItsKind) {
  for (const DocumentKind rodzaj : {DocumentKind::Zus, DocumentKind::Tax}) {
    SCOPED_TRACE(static_cast<int>(rodzaj));
    zadanie.kind = rodzaj;
    dialog()->print();
    EXPECT_EQ(zapisy[rodzaj], 1);
  }
  EXPECT_EQ(wydrukowane, (std::vector<int>{1, 2}));
}

TEST_F(PrintDialogTest, ARunThatFailsStoresNothingAndLeavesTheMark) {
  zadanie.kind = DocumentKind::Transfer;
  // Makes the fake form class fail during the run. Copies drawn before the failure must not reach
  // the printer either, hence the expected count of zero documents.
  klasy.zepsuta = PrintingClass::BankTransferForm;
  klasy.zepsutaKopia = 3;
  auto d = dialog();
  d->print();
  // The error's own text is followed directly by the name of the method that caught it, with no
  // space between.
  EXPECT_EQ(msgs.texts_shown(), QStringList{"Błąd nr: 7 Opis: zepsuta klasawyslij_do_wydruku"});
  EXPECT_TRUE(zapisy.empty());
  EXPECT_TRUE(wydrukowane.empty());
  EXPECT_EQ(wyslane(), 0u);
  EXPECT_TRUE(okno.isEnabled());
}

TEST_F(PrintDialogTest, AnEmptyCopiesBoxKeepsTheDialogOpenAndPrintsNothing) {
  drukarki.przyjmujeKopie = false;
  auto d = dialog();
  d->show();
  d->copiesBox()->clear();
  // An empty box gives no number of copies. The run stops with a single message and the dialog
  // stays open, so the user can type one and try again.
  d->print();
  ASSERT_EQ(msgs.shown.size(), 1u);
  EXPECT_TRUE(msgs.shown[0].text.endsWith(QStringLiteral("; Klasa: frmDrukarka;Funkcja:Command1_Click")));
  EXPECT_TRUE(d->isVisible());
  EXPECT_EQ(wyslane(), 0u);
}

TEST_F(PrintDialogTest, TheCopiesBoxTakesAtMostThreeDigits) {
  drukarki.przyjmujeKopie = false;
  auto d = dialog();
  d->show();
  d->copiesBox()->selectAll();
  QTest::keyClicks(d->copiesBox(), QStringLiteral("10901014"));
  // Of the eight digits typed over the selected text the first three stay and the rest are
  // refused.
  EXPECT_EQ(d->copiesBox()->text(), "109");
}

TEST_F(PrintDialogTest, ClosingEnablesTheCallerAndDropsTheStatementTable) {
  // A real table in the test database, named as the job names it, so that the drop can be seen in
  // the list of tables.
  stan().baza_danych.exec(QStringLiteral("CREATE TABLE \"77\" (x TEXT)"));
  zadanie.statementTable = QStringLiteral("77");
  QSqlRecord wiersz;
  wiersz.append(QSqlField(QStringLiteral("data")));
  zadanie.rows.append(wiersz);
  zadanie.kind = DocumentKind::Transfer;
  // Loaded beforehand, so that finding none at the end proves that cancelling released it.
  FullPageBuffer::zaladuj();
  // Disabled as a caller would be while the dialog is open; cancelling has to enable it again.
  okno.setEnabled(false);

  auto d = dialog();
  d->cancel();

  EXPECT_FALSE(stan().baza_danych.tables().contains(QStringLiteral("77")));
  EXPECT_TRUE(d->zadanie().rows.isEmpty());
  EXPECT_TRUE(okno.isEnabled());
  EXPECT_EQ(postep, std::vector<double>{0.0001});
  EXPECT_EQ(FullPageBuffer::zaladowany(), nullptr);
}

TEST_F(PrintDialogTest, PrintKindDotGoesThroughThePageBuffer) {
  // The print kind is kept both in the settings file and in the program state, so the test sets
  // the two alike.
  zapisz_ini(QStringLiteral("wydruk"), QStringLiteral("rodzaj"), QStringLiteral("5"), ini());
  stan().RodzajWydruku = 5;
  zadanie.kind = DocumentKind::Transfer;
  {
    // The dialog lives in this block only: the page buffer is expected to be gone once it has been
    // destroyed.
    auto d = dialog();
    d->preview();
    const auto& strona = PrintPreviewWindow::zaladuj().strona(0).surface().calls();
    ASSERT_EQ(strona.size(), 1u);
    ASSERT_EQ(strona[0].kind, DrawCall::Kind::Picture);
    // The four copies of the sheet are drawn into the buffer first, so the page holds one picture
    // with four calls inside it.
    EXPECT_EQ(strona[0].picture->calls.size(), 4u);
    EXPECT_GE(strona[0].picture->width, 297);
    EXPECT_GE(strona[0].picture->height, 210);

    d->print();
    ASSERT_EQ(wyslane(), 1u);
    const auto& dokument = drukarki.powierzchnia.documents()[0];
    ASSERT_EQ(dokument.size(), 1u);
    EXPECT_EQ(dokument[0].kind, DrawCall::Kind::Picture);
    EXPECT_EQ(zapisy[DocumentKind::Transfer], 1);
  }
  EXPECT_EQ(FullPageBuffer::zaladowany(), nullptr);

  // Any other kind draws straight on the preview page.
  stan().RodzajWydruku = 1;
  zapisz_ini(QStringLiteral("wydruk"), QStringLiteral("rodzaj"), QStringLiteral("1"), ini());
  dialog()->preview();
  // The same four copies now stand as separate texts on the page, and no buffer was loaded for
  // them.
  EXPECT_EQ(PrintPreviewWindow::zaladuj().strona(0).surface().texts().size(), 4);
  EXPECT_EQ(FullPageBuffer::zaladowany(), nullptr);
}

TEST_F(PrintDialogTest, PreviewPagesThroughTheRunAndLeavesTheDialogOpen) {
  zadanie.kind = DocumentKind::Report;
  klasy.stronRaportu = 3;
  auto d = dialog();
  d->show();

  d->preview();

  PrintPreviewWindow* podglad = PrintPreviewWindow::zaladowany();
  ASSERT_TRUE(podglad);
  EXPECT_TRUE(podglad->isVisible());
  EXPECT_EQ(podglad->licznik()->text(), "1/3");
  EXPECT_FALSE(podglad->przyciskWstecz()->isEnabled());
  EXPECT_TRUE(podglad->przyciskDalej()->isEnabled());
  // Two steps forward lead from page 1 to page 3, the last one, where the button must go dead.
  podglad->przyciskDalej()->click();
  podglad->przyciskDalej()->click();
  EXPECT_EQ(podglad->licznik()->text(), "3/3");
  EXPECT_FALSE(podglad->przyciskDalej()->isEnabled());
  EXPECT_TRUE(podglad->strona(2).isVisible());
  EXPECT_FALSE(podglad->strona(0).isVisible());

  // Another preview starts again from the first page.
  d->preview();
  EXPECT_EQ(podglad->licznik()->text(), "1/3");
  // One text and not two: the page was emptied before the second preview drew on it.
  EXPECT_EQ(podglad->strona(0).surface().texts().size(), 1);

  EXPECT_TRUE(d->isVisible());
  EXPECT_TRUE(d->isEnabled());
  EXPECT_EQ(wyslane(), 0u);
  EXPECT_TRUE(msgs.shown.empty());
}

TEST_F(PrintDialogTest, SavePdfRunsThePrintIntoAFileEvenWithoutPrinters) {
  drukarki.nazwy.clear();
  zadanie.kind = DocumentKind::Transfer;
  QTemporaryDir dir;
  const QString plik = dir.filePath(QStringLiteral("przelew.pdf"));
  QString proponowany;
  auto d = dialog();
  // Takes the place of the file chooser: it notes the proposed name and answers with a path in the
  // temporary folder.
  d->wybierz_plik_pdf = [&](const QString& p) {
    proponowany = p;
    return plik;
  };
  d->copiesBox()->setText(QStringLiteral("2"));

  d->saveToPdf();

  EXPECT_TRUE(proponowany.endsWith(
      QStringLiteral("/przelew_%1.pdf").arg(QDate::currentDate().toString(Qt::ISODate))));
  const auto slowa = pdf_words(plik);
  int kopii = 0;
  // Pages count from 0, so starting at -1 keeps an empty file from passing as one with a single
  // page.
  int ostatniaStrona = -1;
  for (const PdfWord& s : slowa) {
    // The fake class prints its own name once per form, so counting that word counts the forms in
    // the file.
    kopii += s.text == QStringLiteral("clsWydruk.DrukujZamow");
    ostatniaStrona = std::max(ostatniaStrona, s.page);
  }
  // Two copies of a sheet with four forms give 2 * 4 = 8 forms, on pages 0 and 1.
  EXPECT_EQ(kopii, 8);
  EXPECT_EQ(ostatniaStrona, 1);
  // Saving a PDF counts as a print: the document is stored once, whatever the number of copies.
  EXPECT_EQ(zapisy[DocumentKind::Transfer], 1);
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
    d->saveToPdf();
    EXPECT_TRUE(d->isVisible());
    EXPECT_TRUE(zapisy.empty());
    // No printing class was even called, so the file is settled before the run starts.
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
  d->copiesBox()->clear();
  QTest::keyClicks(d->copiesBox(), QStringLiteral("a2,b-5"));
  // The letters, the comma and the minus sign are refused, which leaves 2 and 5.
  EXPECT_EQ(d->copiesBox()->text(), "25");
}

TEST_F(PrintDialogTest, UstawOpensThePageSetupOfTheChosenPrinter) {
  auto d = dialog();
  d->printerList()->setCurrentRow(1);
  // Choosing the row has already selected the printer. Clearing the name shows that pageSetup()
  // selects it again by itself.
  drukarki.wybrana.clear();
  d->pageSetup();
  EXPECT_EQ(drukarki.ustawieniaStrony, 1);
  EXPECT_EQ(drukarki.wybrana, "Druga");
}

}  // namespace

// The dialog holds every other window while it is open and prints the job it
// was given: a job made in that time (another kind, another recipient)
// never reaches the printout or the store.
TEST_F(PrintDialogTest, TheRunPrintsAndStoresTheJobAsItStoodWhenTheDialogOpened) {
  zadanie.kind = DocumentKind::Transfer;
  zadanie.transfer.text.dost_nazwa = QStringLiteral("Pierwszy odbiorca");
  QStringList wydrukowani;
  for (PrintingClass klasa : {PrintingClass::BankTransferForm, PrintingClass::BankTransferOverprint}) {
    // Replaces the fakes for both transfer classes, so the recipient is noted whichever of them
    // the settings choose. The collective class keeps its fake, whose calls are checked below.
    zarejestruj_klase_wydruku(klasa, [&](const PrintJob& z, const PrintCopy&, PrintSurface&) {
      wydrukowani << z.transfer.text.dost_nazwa;
    });
  }
  QString zapisany;
  // Holds the name by value, as it was when the job was made, and replaces the counting store of
  // the fixture.
  zadanie.store = [&zapisany, nazwa = zadanie.transfer.text.dost_nazwa] { zapisany = nazwa; };
  auto d = dialog();
  EXPECT_EQ(d->windowModality(), Qt::ApplicationModal);

  // Changes the fixture's job after the dialog took its copy; neither the new kind nor the new
  // name may show up in the run.
  zadanie.kind = DocumentKind::Collective;
  zadanie.transfer.text.dost_nazwa = QStringLiteral("Drugi odbiorca");
  d->print();

  // Checked first, because the search for the second recipient would also find nothing in an empty
  // list.
  ASSERT_FALSE(wydrukowani.isEmpty());
  EXPECT_EQ(wydrukowani.filter(QStringLiteral("Drugi")), QStringList{});
  EXPECT_TRUE(std::none_of(klasy.wywolania.begin(), klasy.wywolania.end(), [](const WywolanieKlasy& w) {
    return w.klasa == PrintingClass::CollectiveOrderPrint;
  }));
  EXPECT_EQ(zapisany, "Pierwszy odbiorca");
}

// A printing class that reports an error of its own (a calibration value
// that is no number) fails the run: nothing is sent and nothing stored.
TEST_F(PrintDialogTest, AClassThatReportsItsOwnErrorFailsTheRunAndNothingIsStored) {
  for (PrintingClass klasa : {PrintingClass::BankTransferForm, PrintingClass::BankTransferOverprint,
                              PrintingClass::ZusFormPrint, PrintingClass::ZusOverprint}) {
    zarejestruj_klase_wydruku(klasa, [](const PrintJob&, const PrintCopy& k, PrintSurface& s) {
      s.Print(QStringLiteral("połowa"));
      // The class marks the error and returns normally instead of throwing, so the run has to look
      // at the mark. By then half a form is drawn, and that must not be sent.
      oznacz_blad_wydruku(k);
    });
  }
  // Transfer covers the first two classes registered above, ZUS the other two.
  for (const DocumentKind rodzaj : {DocumentKind::Transfer, DocumentKind::Zus}) {
    SCOPED_TRACE(static_cast<int>(rodzaj));
    msgs.shown.clear();
    zadanie.kind = rodzaj;
    dialog()->print();
    EXPECT_TRUE(zapisy.empty());
    EXPECT_EQ(wyslane(), 0u);
    EXPECT_EQ(msgs.texts_shown(), QStringList{kWydrukPrzerwany});
  }
}

// Print kind "." is the full form's: an overprint prints straight on its
// page, adds no blank page from the empty buffer, and its preview shows it.
TEST_F(PrintDialogTest, PrintKindDotWithAnOverprintPrintsAndPreviewsTheOverprint) {
  zapisz_ini(QStringLiteral("wydruk"), QStringLiteral("rodzaj"), QStringLiteral("5"), ini());
  // Switches transfers from the full form to the overprint, while print kind 5 stays set.
  zapisz_ini(QStringLiteral("wydruk_nadruk"), QStringLiteral("wn"), QStringLiteral("1"), ini());
  stan().RodzajWydruku = 5;
  zadanie.kind = DocumentKind::Transfer;
  auto d = dialog();
  d->preview();
  // True when none of the recorded calls is a picture. An empty page would pass as well, so the
  // preview is also searched for the overprint's text.
  const auto bez_obrazu = [](const std::vector<DrawCall>& kroki) {
    return std::none_of(kroki.begin(), kroki.end(),
                        [](const DrawCall& c) { return c.kind == DrawCall::Kind::Picture; });
  };
  const RecordingSurface& strona = PrintPreviewWindow::zaladuj().strona(0).surface();
  EXPECT_FALSE(strona.texts().filter(QStringLiteral("clsWydruk1.DrukujSameZnaki")).isEmpty());
  EXPECT_TRUE(bez_obrazu(strona.calls()));

  d->print();
  // A blank page sent from the buffer would show up here as a second document or below as a
  // picture.
  ASSERT_EQ(wyslane(), 1u);
  EXPECT_TRUE(bez_obrazu(drukarki.powierzchnia.documents()[0]));
  EXPECT_EQ(zapisy[DocumentKind::Transfer], 1);
}
