/*
 * Drives the bank statement import window through its own widgets and checks what reaches the
 * screen and the database. A test usually puts a path in Plik, clicks Importuj, then reads
 * Podsumowanie, the BezPary list and the stored rows. Messages raised on the way are read from
 * msgs.shown. Unpaired movements are followed further: a row is selected, then given a contractor
 * with Przypisz or accepted with Potwierdz. The last test goes through otworz, where the path
 * comes from a file chooser that the test supplies.
 */
#include <gtest/gtest.h>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include "storage/AppState.h"
#include "widgets/ScreenRegistry.h"
#include "register/StatementFileChoice.h"
#include "register/StatementImportWindow.h"
#include "tests/statement_import/Fixtures.h"
#include "tests/statement_import/ImportFixture.h"
#include "tests/support/DatabaseRows.h"
#include "tests/support/MnemonicCheck.h"
#include "tests/support/StandInContractorList.h"

namespace {

const QString kPko = QStringLiteral(FIXTURES_DIR "/pko_bp_windows1250.sta");

class StatementImportWindowTest : public ImportFixture {
 protected:
  // The chooser is registered outside the fixture object and one test's lambda holds references to
  // its local variables, so it is cleared here before a later test could call it.
  void TearDown() override {
    ustaw_wybor_pliku_wyciagu({});
    ImportFixture::TearDown();
  }
};

FORMULANT_ON_BOTH_ENGINES(StatementImportWindowTest);

TEST_P(StatementImportWindowTest, ImportsTheFileAndTellsWhatItDid) {
  std::vector<ImportResult> zgloszone;
  StatementImportWindow okno([&zgloszone](const ImportResult& w) { zgloszone.push_back(w); });
  okno.Plik->setText(kPko);
  QTest::mouseClick(okno.Importuj, Qt::LeftButton);

  EXPECT_TRUE(msgs.shown.empty());
  // Fatal on purpose, because the next line indexes the vector. The callback has to run within the
  // click, once per import.
  ASSERT_EQ(zgloszone.size(), 1u);
  EXPECT_EQ(zgloszone[0].wplywy, 3);
  const QString tekst = okno.Podsumowanie->text();
  // The lines are looked up one by one, so a failure names the missing line and prints the whole
  // summary; their order is not checked.
  for (const char* wiersz :
       {"Bank: PKO BP — rozpoznany po numerze banku 1020 w rachunku wyciągu",
        "Opis operacji: podpola „~” odczytane z pól :86:", "Kodowanie: Windows-1250 — rozpoznane po polskich literach", "Operacji w pliku: 4", "Zapisane jako wpływy: 3",
        "Dopasowane do dokumentów: 1", "Już były w bazie: 0", "Bez pary: 1",
        "Saldo zamknięcia rachunku 60 1020 1026 0000 1234 5678 9012 wg banku: 10270,00 zł (05.11.2024)"}) {
    EXPECT_TRUE(tekst.contains(QString::fromUtf8(wiersz))) << wiersz << "\n" << tekst.toStdString();
  }
  ASSERT_EQ(okno.BezPary->topLevelItemCount(), 1);
  // Column 1 holds the amount and column 2 the state of the row. An amount below zero is listed
  // here as an incoming payment too.
  EXPECT_EQ(okno.BezPary->topLevelItem(0)->text(1), "-99,50");
  EXPECT_EQ(okno.BezPary->topLevelItem(0)->text(2), "wpływ bez kontrahenta");

  // Imported again: everything is already there.
  QTest::mouseClick(okno.Importuj, Qt::LeftButton);
  // All 4 movements count as known although kartotekawplywy holds only 3 rows, so recognising a
  // repeat must also cover the movement that left no row there.
  EXPECT_TRUE(okno.Podsumowanie->text().contains(QStringLiteral("Już były w bazie: 4")));
  // The list shows the last import only: the row left by the first run is gone.
  EXPECT_EQ(okno.BezPary->topLevelItemCount(), 0);
  EXPECT_EQ(db_count(QStringLiteral("kartotekawplywy")), 3);
}

TEST_P(StatementImportWindowTest, AnUnmatchedPaymentGetsThePayerChosenInTheContractorList) {
  // Declared before the window, so it outlives it and is in place when Przypisz asks for a
  // contractor.
  StandInContractorList lista;
  StatementImportWindow okno;
  okno.Plik->setText(QStringLiteral(FIXTURES_DIR "/mbank_iso8859_2.sta"));
  QTest::mouseClick(okno.Importuj, Qt::LeftButton);
  ASSERT_EQ(okno.BezPary->topLevelItemCount(), 2);
  // Rows in the list are not enough; the button waits for one to be selected.
  EXPECT_FALSE(okno.Przypisz->isEnabled());
  okno.BezPary->setCurrentItem(okno.BezPary->topLevelItem(0));
  ASSERT_TRUE(okno.Przypisz->isEnabled());
  QTest::mouseClick(okno.Przypisz, Qt::LeftButton);
  // The click only opens the list for the purpose ImportedPayer. The payment gets its contractor
  // later, through uzyj.
  ASSERT_EQ(lista.cele, std::vector<ContractorPurpose>{ContractorPurpose::ImportedPayer});

  // "Użyj" in the list hands the contractor to the window.
  Contractor k;
  k.id1 = hurtownia_;
  k.nazwa = QStringLiteral("Hurtownia Żółw Sp. z o.o.");
  ASSERT_TRUE(lista.uzyj(k));

  const QVariantMap w = wplyw("100,00");
  // The row keeps both the contractor's id and a copy of the name, so both are checked.
  EXPECT_EQ(w.value("id_kontrah").toInt(), hurtownia_);
  EXPECT_EQ(w.value("dost_nazwa").toString(), "Hurtownia Żółw Sp. z o.o.");
  EXPECT_EQ(okno.BezPary->topLevelItem(0)->text(2), "przypisano: Hurtownia Żółw Sp. z o.o.");
  // The row stays in the list with its new state, while the button goes off again.
  EXPECT_FALSE(okno.Przypisz->isEnabled());
}

// Alt with a letter reaches each button and labelled box of the window.
TEST_P(StatementImportWindowTest, EveryButtonAndLabelledBoxHasALetterOfItsOwn) {
  StatementImportWindow okno;
  okno.show();
  EXPECT_EQ(bledy_skrotow(&okno), QStringList());
  EXPECT_EQ(etykiety_bez_pola(&okno), QStringList());
}

TEST_P(StatementImportWindowTest, AProposedPaymentIsStoredOnlyWhenConfirmed) {
  const qint32 trzecia = nasza_firma("Trzecia Firma", kKontoIng, kKontoNest);
  // The printed transfer must exist before the import, which looks for a document to propose. It
  // is dated 8 November, while the payment day stored after confirming is 9 November, so that day
  // is not taken from the document.
  const qint32 nr = wydrukowany_przelew(QDate(2024, 11, 8), kKontoObce, QStringLiteral("19,99"),
                                        QStringLiteral("Zakupy"), trzecia, kKontoNest);
  StatementImportWindow okno;
  okno.Plik->setText(QStringLiteral(FIXTURES_DIR "/nestbank_utf8.sta"));
  QTest::mouseClick(okno.Importuj, Qt::LeftButton);
  EXPECT_TRUE(okno.Podsumowanie->text().contains(QStringLiteral("Do potwierdzenia: 1")));
  // The credit from an unknown payer, then the proposal.
  ASSERT_EQ(okno.BezPary->topLevelItemCount(), 2);
  // This pointer is read again after the click on Potwierdz, so the window has to change the item
  // in place; rebuilding the list would leave it dangling.
  QTreeWidgetItem* w = okno.BezPary->topLevelItem(1);
  EXPECT_EQ(w->text(2), "czy zapłata dla: Zarządca Nieruchomości z 08.11.2024?");
  EXPECT_FALSE(okno.Potwierdz->isEnabled());
  okno.BezPary->setCurrentItem(w);
  ASSERT_TRUE(okno.Potwierdz->isEnabled());
  // The kind of the selected row decides which button works: a proposal can be confirmed but not
  // given a payer.
  EXPECT_FALSE(okno.Przypisz->isEnabled());
  // Import and selection alone leave the transfer unpaid; the date appears only after the click
  // below.
  EXPECT_TRUE(zaplacono(nr).isNull());
  QTest::mouseClick(okno.Potwierdz, Qt::LeftButton);
  EXPECT_TRUE(msgs.shown.empty());
  EXPECT_EQ(zaplacono(nr).toString(), "2024-11-09");
  EXPECT_EQ(w->text(2), "zapłacono: Zarządca Nieruchomości");
  EXPECT_FALSE(okno.Potwierdz->isEnabled());
}

TEST_P(StatementImportWindowTest, ABadFileIsToldInPolishAndStoresNothing) {
  QTemporaryDir dir;
  const QString obcy = dir.filePath(QStringLiteral("obcy.sta"));
  QFile f(obcy);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  QByteArray pko = plik_testowy("pko_bp_windows1250.sta");
  // Cuts the statement just before its closing balance tag, so the movements are present but the
  // end is missing.
  f.write(pko.left(pko.indexOf(":62F:")));
  f.close();
  const QByteArray przed = file_hash(databaseFile());

  StatementImportWindow okno;
  okno.Plik->setText(obcy);
  QTest::mouseClick(okno.Importuj, Qt::LeftButton);
  // The second failure goes through the same window, which must stay usable after the first.
  // Messages are kept in click order: [0] is the cut file, [1] the missing one.
  okno.Plik->setText(dir.filePath(QStringLiteral("nie_ma.sta")));
  QTest::mouseClick(okno.Importuj, Qt::LeftButton);

  ASSERT_EQ(msgs.shown.size(), 2u);
  EXPECT_TRUE(msgs.shown[0].text.startsWith(QStringLiteral("Plik się urywa")))
      << msgs.shown[0].text.toStdString();
  EXPECT_TRUE(msgs.shown[1].text.startsWith(QStringLiteral("Nie można otworzyć pliku wyciągu")));
  EXPECT_EQ(msgs.shown[0].title, "Import wyciągu");
  EXPECT_EQ(file_hash(databaseFile()), przed);
}

TEST_P(StatementImportWindowTest, OpeningAsksForTheFileAndImportsItAtOnce) {
  int pytania = 0;
  QString odpowiedz;
  // The lambda reads odpowiedz when it is asked, so the test can change the answer between
  // openings without registering the chooser again.
  ustaw_wybor_pliku_wyciagu([&](QWidget*) {
    ++pytania;
    return odpowiedz;
  });
  // Cancelled: nothing happens.
  StatementImportWindow* pierwsze = StatementImportWindow::otworz();
  EXPECT_EQ(pytania, 1);
  EXPECT_EQ(db_count(QStringLiteral("kartotekawplywy")), 0);
  EXPECT_TRUE(msgs.shown.empty());
  pierwsze->close();

  odpowiedz = kPko;
  int zgloszen = 0;
  StatementImportWindow* drugie =
      StatementImportWindow::otworz([&zgloszen](const ImportResult&) { ++zgloszen; });
  EXPECT_EQ(drugie->Plik->text(), kPko);
  // Importuj was not clicked: the one report comes from the import that otworz runs itself.
  EXPECT_EQ(zgloszen, 1);
  EXPECT_EQ(db_count(QStringLiteral("kartotekawplywy")), 3);
  // The bank and the code page the user picks are the ones used; read in
  // another code page the movements are still known.
  drugie->Profil->setCurrentText(QStringLiteral("Bank Pekao"));
  // Bank and code page are set before WybierzPlik is clicked, because that click asks for the file
  // and imports it straight away.
  drugie->KodStrony->setCurrentIndex(drugie->KodStrony->findText(QStringLiteral("CP852")));
  QTest::mouseClick(drugie->WybierzPlik, Qt::LeftButton);
  EXPECT_TRUE(
      drugie->Podsumowanie->text().contains(
          QStringLiteral("Bank: Bank Pekao — wybrany ręcznie\nOpis operacji: podpola „~” odczytane z pól :86:\n"
                         "Kodowanie: CP852 — wybrane ręcznie")))
      << drugie->Podsumowanie->text().toStdString();
  EXPECT_TRUE(drugie->Podsumowanie->text().contains(QStringLiteral("Już były w bazie: 4")));
  EXPECT_EQ(db_count(QStringLiteral("kartotekawplywy")), 3);
  drugie->close();
}

}  // namespace
