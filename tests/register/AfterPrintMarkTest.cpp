/*
 * Checks the mark that remembers a working copy to be removed once it has been printed. Opening a
 * working copy from the register and answering Yes sets the mark, usun_po_wydruku_nr() reads it,
 * and a print through PrintDialog uses it up. The rows and the register are real, while the
 * printer, the printing classes and the entry screens are empty ones supplied by the fixture. The
 * mark holds for one document of one kind, and a good part of the tests goes through events that
 * must drop it with nothing removed.
 */
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QComboBox>
#include <functional>

#include "widgets/RowListView.h"
#include "widgets/ScreenRegistry.h"
#include "printing/PrintDialog.h"
#include "printing/PrintService.h"
#include "printing/PrintJob.h"
#include "printing/PrintingClasses.h"
#include "printing/RecordingSurface.h"
#include "register/AfterPrintMark.h"
#include "register/Registration.h"
#include "tests/register/RegisterFixture.h"
#include "tests/support/DatabaseRows.h"

namespace {

// One printer that prints whatever it is given.
class Drukarka final : public PrintService {
 public:
  QStringList drukarki() const override { return {QStringLiteral("Testowa")}; }
  void wybierz_drukarke(const QString&) override {}
  bool ustaw_kopie(int) override { return true; }
  bool ustaw_orientacje(bool) override { return true; }
  PrintSurface& printer() override { return powierzchnia; }
  void ustaw_strone(QWidget*) override {}

  RecordingSurface powierzchnia;
};

class AfterPrintMarkTest : public RegisterTest {
 protected:
  void SetUp() override {
    RegisterTest::SetUp();
    zarejestruj_ekrany_rejestr();
    // Each printing class gets a function that draws nothing and reports no failure, so a print
    // counts as successful. The loop ends at ReportPrint; a class placed after it in the enum
    // would not be covered.
    for (int k = 0; k <= static_cast<int>(PrintingClass::ReportPrint); ++k) {
      zarejestruj_klase_wydruku(static_cast<PrintingClass>(k),
                                [](const PrintJob&, const PrintCopy&, PrintSurface&) {});
    }
    // The entry screens: one screen per kind, shown again for each document.
    for (int rodzaj : {0, 1, 2}) {
      // Hands out the same widget for each document of a kind and builds a new one only when there
      // is none or a test has destroyed it. The fixture keeps the ownership.
      ekrany::zarejestruj_dokument(rodzaj, [this, rodzaj](qint32, bool) -> QWidget* {
        if (!ekrany_[rodzaj]) ekrany_[rodzaj] = std::make_unique<QWidget>();
        return ekrany_[rodzaj].get();
      });
    }
  }
  void TearDown() override {
    wyczysc_klasy_wydruku();
    RegisterTest::TearDown();
  }

  // Opens the listed document of the kind and group, answering the buffer
  // question.
  void otworz(int rodzaj, int grupa, qint32 nr, bool przeniesc = true) {
    // A switch of kind drops the mark by itself, so it is made only when needed. Otherwise opening
    // a document again would test the switch and not the answer to the question.
    if (rejestr().kindBox->currentIndex() != rodzaj) wybierz_rodzaj(rodzaj);
    wybierz_grupe(grupa);
    const std::vector<qint32> l = lista();
    // The row is looked up by number because documents of earlier cases may still be listed. The
    // position in lista() is the row to select.
    const auto it = std::find(l.begin(), l.end(), nr);
    ASSERT_NE(it, l.end());
    zaznacz(static_cast<int>(it - l.begin()));
    msgs.yesNo = {przeniesc};
    rejestr().editDocument();
  }

  // A real print of a document of the kind through the print dialog.
  void drukuj(DocumentKind JakiDokument) {
    PrintJob zadanie;
    zadanie.kind = JakiDokument;
    PrintDialog dialog(drukarka_, zadanie);
    // With storing switched off no approved document is added, so the tables show only what the
    // mark removed.
    dialog.storeBox()->setChecked(false);
    dialog.print();
  }

  bool jest(const char* tabela, qint32 nr) {
    return !db_row(QStringLiteral("SELECT nr_id FROM %1 WHERE nr_id = ?").arg(QLatin1String(tabela)), {nr})
                .isEmpty();
  }

  Drukarka drukarka_;
  std::unique_ptr<QWidget> ekrany_[3];
};

TEST_F(AfterPrintMarkTest, APrintedWorkingCopyLeavesTheRegisterAndNothingElseDoes) {
  const qint32 kopia = dodaj_przelew(0, 1);
  const qint32 inny = dodaj_przelew(0, 1);
  const qint32 zus = dodaj_zus(0, 1, QStringLiteral("51"));
  // The same number in two tables: a removal that ignored the kind would take the ZUS document
  // along.
  ASSERT_EQ(zus, kopia);

  otworz(0, 10, kopia);
  EXPECT_TRUE(usun_po_wydruku_nr());
  EXPECT_EQ(usun_po_wydruku_nr(), kopia);
  drukuj(DocumentKind::Transfer);

  EXPECT_FALSE(jest("kartoteka", kopia));
  EXPECT_TRUE(jest("kartoteka", inny));
  EXPECT_TRUE(jest("kartotekazus", zus));
  EXPECT_FALSE(usun_po_wydruku_nr());
  // The open register no longer lists it.
  EXPECT_EQ(lista(), std::vector<qint32>{inny});

  // The mark is spent: printing again removes nothing.
  drukuj(DocumentKind::Transfer);
  EXPECT_TRUE(jest("kartoteka", inny));
}

TEST_F(AfterPrintMarkTest, TheMarkIsDroppedBeforeItCanRemoveAnything) {
  const struct {
    const char* co;
    std::function<void(qint32 kopia, qint32 inny)> potem;
  } przypadki[] = {
      {"opened it again answering Nie", [this](qint32 kopia, qint32) { otworz(0, 10, kopia, false); }},
      {"switched kind", [this](qint32, qint32) { wybierz_rodzaj(1); }},
      {"switched kind and back",
       [this](qint32, qint32) {
         wybierz_rodzaj(2);
         wybierz_rodzaj(0);
       }},
      {"opened another document", [this](qint32, qint32 inny) { otworz(0, 2, inny); }},
      {"closed the entry screen", [this](qint32, qint32) { ekrany_[0].reset(); }},
      {"printed a ZUS document", [this](qint32, qint32) { drukuj(DocumentKind::Zus); }},
      {"printed a tax document", [this](qint32, qint32) { drukuj(DocumentKind::Tax); }},
      {"approved it",
       [this](qint32, qint32) {
         msgs.yesNo = {true};
         rejestr().approveDocuments(0);
       }},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.co);
    const qint32 kopia = dodaj_przelew(0, 1);
    const qint32 inny = dodaj_przelew(0, 0);
    otworz(0, 10, kopia);
    // Without a mark set here, the case would pass with nothing to drop.
    ASSERT_TRUE(usun_po_wydruku_nr());

    p.potem(kopia, inny);
    EXPECT_FALSE(usun_po_wydruku_nr());
    // A matching print follows each event, since only that could still act on a mark left behind.
    drukuj(DocumentKind::Transfer);
    EXPECT_TRUE(jest("kartoteka", kopia));
    EXPECT_TRUE(jest("kartoteka", inny));
    // The next case must not inherit this register window with its chosen kind and group.
    okno_.reset();
  }
}

// "Czy po wydrukowaniu przenieść z bufora ?" answered Yes for a ZUS or tax
// working copy: printing it removes the copy (the print stores it approved),
// so no duplicate stays behind.
TEST_F(AfterPrintMarkTest, APrintedZusOrTaxWorkingCopyLeavesTheBuffer) {
  // The three arrays are indexed by the kind, so place 0 is only filler for the kinds 1 and 2 used
  // below.
  const qint32 nr[] = {0, dodaj_zus(0, 1, QStringLiteral("52")), dodaj_podatek(0, 1, QStringLiteral("VAT"))};
  const char* tabele[] = {"", "kartotekazus", "kartotekaskarbowy"};
  const DocumentKind rodzaje[] = {DocumentKind::Transfer, DocumentKind::Zus, DocumentKind::Tax};
  for (const int rodzaj : {1, 2}) {
    SCOPED_TRACE(rodzaj);
    otworz(rodzaj, 10, nr[rodzaj]);
    ASSERT_TRUE(usun_po_wydruku_nr());
    drukuj(rodzaje[rodzaj]);
    EXPECT_FALSE(jest(tabele[rodzaj], nr[rodzaj]));
    EXPECT_FALSE(usun_po_wydruku_nr());
  }
}

TEST_F(AfterPrintMarkTest, AMarkOnAZusOrTaxDocumentNeverRemovesABankTransfer) {
  const qint32 przelew = dodaj_przelew(0, 1);
  const qint32 nr[] = {0, dodaj_zus(0, 1, QStringLiteral("52")), dodaj_podatek(0, 1, QStringLiteral("VAT"))};
  ASSERT_EQ(nr[1], przelew);
  ASSERT_EQ(nr[2], przelew);
  for (const int rodzaj : {1, 2}) {
    SCOPED_TRACE(rodzaj);
    otworz(rodzaj, 10, nr[rodzaj]);
    EXPECT_TRUE(usun_po_wydruku_nr());
    // The transfer has the marked number but another kind. The print must leave it alone, and the
    // marked document as well, because that one was not printed.
    drukuj(DocumentKind::Transfer);
    EXPECT_TRUE(jest("kartoteka", przelew));
    EXPECT_TRUE(jest("kartotekazus", nr[1]));
    EXPECT_TRUE(jest("kartotekaskarbowy", nr[2]));
  }
}

}  // namespace
