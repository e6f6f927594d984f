/*
 * Checks drukuj_serie(), which prints documents of mixed kinds in one run, and the register's
 * printing of its selected rows. For each document the run has a registered function fill a
 * PrintJob, sends the job to its printing class and, for a working copy, calls the job's store and
 * removes the copy. The fixture supplies its own functions for these steps and links them through
 * biezacy_, the document prepared last. One document can be made to fail at a chosen step, after
 * which the tests compare the tables, the prints noted in wydrukowane_ and the messages.
 */
#include <gtest/gtest.h>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <utility>
#include <vector>

#include "domain/AppError.h"
#include "storage/AppState.h"
#include "widgets/RowListView.h"
#include "widgets/ScreenRegistry.h"
#include "printing/Dispatcher.h"
#include "printing/PrintDialog.h"
#include "printing/PrintService.h"
#include "printing/PrintJob.h"
#include "printing/PrintingClasses.h"
#include "printing/RecordingSurface.h"
#include "printing/RunFailure.h"
#include "register/BatchPrint.h"
#include "tests/register/RegisterFixture.h"
#include "tests/support/DatabaseRows.h"
#include "tests/support/RecordingPrinter.h"

namespace {

// The step at which wadliwy_ fails: its preparation returns false, its printing class flags an
// error, or its store throws. With Brak nothing fails.
enum class Awaria { Brak, Przygotowanie, Wydruk, Zapis };

// A document: its kind and nr_id (each table numbers its own).
using Dok = std::pair<int, qint32>;

// This array and the two below are indexed by the kind, 0 transfer, 1 ZUS, 2 tax, and must keep
// the same order. kKolumnyNazwy names the column in which each table keeps the text given to
// dodaj().
const char* const kTabele[] = {"kartoteka", "kartotekazus", "kartotekaskarbowy"};
const char* const kKolumnyNazwy[] = {"dost_nazwa", "celkontozus", "identyfikacjazobowiazania"};
const DocumentKind kRodzaje[] = {DocumentKind::Transfer, DocumentKind::Zus, DocumentKind::Tax};

// The entry screens of the three kinds stand in as functions: preparing a
// document makes it the job of its kind, its printing class notes which
// document went to paper, and storing after printing adds an approved row
// named "Wydrukowany". One document can be made to fail at any step.
class BatchPrintTest : public RegisterTest {
 protected:
  void SetUp() override {
    RegisterTest::SetUp();
    for (int k = 0; k <= static_cast<int>(PrintingClass::ReportPrint); ++k) {
      zarejestruj_klase_wydruku(static_cast<PrintingClass>(k),
                                [this](const PrintJob&, const PrintCopy& kopia, PrintSurface&) {
                                  // A failed print is flagged on the copy and not noted, so
                                  // wydrukowane_ holds only documents that went to paper.
                                  if (awaria_ == Awaria::Wydruk && biezacy_ == wadliwy_) {
                                    oznacz_blad_wydruku(kopia);
                                    return;
                                  }
                                  // Repeated calls for one document in a row, as with several
                                  // copies, are noted once.
                                  if (wydrukowane_.empty() || wydrukowane_.back() != biezacy_)
                                    wydrukowane_.push_back(biezacy_);
                                });
    }
    for (const int rodzaj : {0, 1, 2}) {
      ekrany::zarejestruj_wydruk_dokumentu(rodzaj, [this, rodzaj](qint32 nr, PrintJob& zadanie) {
        // A refusal comes before biezacy_ is changed, so the document noted there is still the one
        // prepared before.
        if (awaria_ == Awaria::Przygotowanie && Dok{rodzaj, nr} == wadliwy_) return false;
        zadanie.kind = kRodzaje[rodzaj];
        zadanie.store = zapis(rodzaj);
        biezacy_ = {rodzaj, nr};
        return true;
      });
    }
  }
  void TearDown() override {
    wyczysc_klasy_wydruku();
    RegisterTest::TearDown();
  }

  // Storing after printing: an approved row named "Wydrukowany".
  std::function<void()> zapis(int rodzaj) {
    // biezacy_ is read when the store runs, not when it is created, so it names the document just
    // printed.
    return [this, rodzaj] {
      // The row is added before the exception, so a failing store has already written something.
      // The tests can then see whether the run leaves that row behind.
      dodaj(rodzaj, QStringLiteral("Wydrukowany"), 0);
      if (awaria_ == Awaria::Zapis && biezacy_ == wadliwy_) throw AppError(3, QStringLiteral("Dysk pełny"));
    };
  }

  qint32 dodaj(int rodzaj, const QString& nazwa, int bufor) {
    switch (rodzaj) {
      case 0: return dodaj_przelew(0, bufor, nazwa);
      case 1: return dodaj_zus(0, bufor, nazwa);
      default: return dodaj_podatek(0, bufor, nazwa);
    }
  }

  // The state of the document (bufor), or -1 when it is gone.
  int stan_dokumentu(int rodzaj, qint32 nr) {
    const QVariantMap w = db_row(
        QStringLiteral("SELECT bufor FROM %1 WHERE nr_id = ?").arg(QLatin1String(kTabele[rodzaj])), {nr});
    return w.isEmpty() ? -1 : w.value(QStringLiteral("bufor")).toInt();
  }
  // Counts the rows added by zapis(). Table and column names cannot be bound as parameters, so
  // they are put into the text from the fixed arrays.
  int wydrukowanych_zapisanych(int rodzaj) {
    return db_row(QStringLiteral("SELECT COUNT(*) AS n FROM %1 WHERE %2 = 'Wydrukowany' AND bufor = 0")
                      .arg(QLatin1String(kTabele[rodzaj]), QLatin1String(kKolumnyNazwy[rodzaj])))
        .value(QStringLiteral("n"))
        .toInt();
  }

  // The pass only points to the fixture's printer, which has to outlive the run. kopie stays "1"
  // even where a test hands drukuj_serie() 3 as its last argument.
  PrintPass przebieg() {
    PrintPass p;
    p.cel = &drukarka_;
    p.drukarka = QStringLiteral("Testowa");
    p.kopie = QStringLiteral("1");
    return p;
  }

  Drukarka drukarka_;
  std::vector<Dok> wydrukowane_;
  Dok biezacy_;
  // No document has this kind and number, so nothing fails until a test names one.
  Dok wadliwy_{-1, -1};
  Awaria awaria_ = Awaria::Brak;
};

TEST_F(BatchPrintTest, ThreeDocumentsOfThreeKindsGoOutInOneRunAndTheWorkingCopiesAreStoredApproved) {
  // The kinds share their numbers: each table counts on its own.
  const qint32 przelew = dodaj(0, QStringLiteral("Kopia"), 1);
  const qint32 zus = dodaj(1, QStringLiteral("51"), 0);
  const qint32 podatek = dodaj(2, QStringLiteral("VAT"), 1);

  // The result counts the documents, and the order of the list is the order of printing.
  EXPECT_EQ(drukuj_serie({{0, przelew}, {1, zus}, {2, podatek}}, przebieg(), 1), 3);

  EXPECT_EQ(wydrukowane_, (std::vector<Dok>{{0, przelew}, {1, zus}, {2, podatek}}));
  EXPECT_TRUE(msgs.shown.empty()) << msgs.texts_shown().join(QLatin1Char('\n')).toStdString();
  // Each working copy gave way to the printed document, stored approved.
  EXPECT_EQ(stan_dokumentu(0, przelew), -1);
  EXPECT_EQ(wydrukowanych_zapisanych(0), 1);
  EXPECT_EQ(stan_dokumentu(2, podatek), -1);
  EXPECT_EQ(wydrukowanych_zapisanych(2), 1);
  // An approved document is stored already: printed, not stored again.
  EXPECT_EQ(stan_dokumentu(1, zus), 0);
  EXPECT_EQ(wydrukowanych_zapisanych(1), 0);
}

TEST_F(BatchPrintTest, CopiesSendEachDocumentAgainBeforeTheNext) {
  const qint32 a = dodaj(0, QStringLiteral("A"), 1);
  const qint32 b = dodaj(0, QStringLiteral("B"), 1);
  std::vector<qint32> kolejnosc;
  // Takes the place of the function registered in SetUp for transfers and also notes each
  // preparation. It holds a reference to the local kolejnosc, so it may be called only while this
  // test runs.
  ekrany::zarejestruj_wydruk_dokumentu(0, [&](qint32 nr, PrintJob& zadanie) {
    zadanie.kind = DocumentKind::Transfer;
    zadanie.store = zapis(0);
    biezacy_ = {0, nr};
    kolejnosc.push_back(nr);
    return true;
  });
  // Two documents in three copies each still give 2, since copies do not count.
  EXPECT_EQ(drukuj_serie({{0, a}, {0, b}}, przebieg(), 3), 2);
  // Each document is prepared once and stored once, however many copies.
  EXPECT_EQ(kolejnosc, (std::vector<qint32>{a, b}));
  EXPECT_EQ(wydrukowanych_zapisanych(0), 2);
}

TEST_F(BatchPrintTest, AFailureStopsTheRunAtThatDocumentAndLeavesItAndTheRestAsTheyWere) {
  const struct {
    const char* co;
    Awaria awaria;
  } przypadki[] = {
      {"the screen cannot prepare it", Awaria::Przygotowanie},
      {"its printing class fails", Awaria::Wydruk},
      {"storing it fails", Awaria::Zapis},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.co);
    // The fixture is shared by the three cases, so the rows of the previous one are removed; its
    // "Wydrukowany" rows would otherwise spoil the counts.
    stan().baza_danych.exec(QStringLiteral("DELETE FROM kartoteka"));
    stan().baza_danych.exec(QStringLiteral("DELETE FROM kartotekazus"));
    stan().baza_danych.exec(QStringLiteral("DELETE FROM kartotekaskarbowy"));
    msgs.shown.clear();
    wydrukowane_.clear();
    const qint32 przelew = dodaj(0, QStringLiteral("Kopia"), 1);
    const qint32 zus = dodaj(1, QStringLiteral("51"), 1);
    const qint32 podatek = dodaj(2, QStringLiteral("VAT"), 1);
    awaria_ = p.awaria;
    // The middle document fails, so one case shows the document before it, the failing one and the
    // one after it.
    wadliwy_ = {1, zus};

    // When storing fails, the ZUS document is already on paper and counts, which gives 2. In the
    // other two cases only the transfer was printed, which gives 1.
    EXPECT_EQ(drukuj_serie({{0, przelew}, {1, zus}, {2, podatek}}, przebieg(), 1),
              p.awaria == Awaria::Zapis ? 2 : 1);

    // The failure does not undo the transfer before it: its copy stays removed and its approved
    // document stays stored.
    EXPECT_EQ(stan_dokumentu(0, przelew), -1);
    EXPECT_EQ(wydrukowanych_zapisanych(0), 1);
    // The ZUS working copy is kept, and no approved row is left either, even where the store had
    // added one before throwing.
    EXPECT_EQ(stan_dokumentu(1, zus), 1);
    EXPECT_EQ(wydrukowanych_zapisanych(1), 0);
    EXPECT_EQ(stan_dokumentu(2, podatek), 1);
    EXPECT_EQ(wydrukowanych_zapisanych(2), 0);
    // The tax document must not reach the paper at all, apart from staying as it was in its table.
    EXPECT_EQ(std::count(wydrukowane_.begin(), wydrukowane_.end(), Dok{2, podatek}), 0);
    // The user learns which document stopped the run.
    ASSERT_FALSE(msgs.shown.empty());
    const QString komunikat = msgs.shown.back().text;
    EXPECT_TRUE(komunikat.contains(QStringLiteral("dokumencie 2 z 3 (wpłata ZUS, nr %1)").arg(zus)))
        << komunikat.toStdString();
    EXPECT_TRUE(komunikat.contains(QStringLiteral("Dokumenty po nim nie zostały wydrukowane")));
  }
}

TEST_F(BatchPrintTest, TheRegisterPrintsTheSelectedRowsOfTheKindShownThroughOnePrintDialog) {
  const qint32 pierwszy = dodaj(0, QStringLiteral("Pierwszy"), 1);
  const qint32 drugi = dodaj(0, QStringLiteral("Drugi"), 1);
  const qint32 trzeci = dodaj(0, QStringLiteral("Trzeci"), 1);
  awaria_ = Awaria::Wydruk;
  wadliwy_ = {0, drugi};
  // The register asks this function for its printer, so the dialog prints to the fixture's
  // Drukarka.
  rejestr().drukarki = [this]() -> PrintService& { return drukarka_; };
  wybierz_rodzaj(0);
  wybierz_grupe(10);
  ASSERT_EQ(lista(), (std::vector<qint32>{pierwszy, drugi, trzeci}));

  // Nothing selected: nothing to print, no dialog.
  EXPECT_EQ(rejestr().printSelected(), nullptr);
  ASSERT_EQ(msgs.shown.size(), 1u);

  // The three rows are selected in list order, so the failing one is in the middle.
  rejestr().rowList->selectAll();
  PrintDialog* dialog = rejestr().printSelected();
  ASSERT_NE(dialog, nullptr);
  // isVisibleTo() answers for the button itself even if the dialog is not on the screen. A run
  // over several documents offers neither PDF nor preview.
  EXPECT_FALSE(dialog->pdfButton()->isVisibleTo(dialog));
  EXPECT_FALSE(dialog->previewButton()->isVisibleTo(dialog));
  dialog->print();

  // The first document is through, the second fails in its printing class and the third is not
  // tried.
  EXPECT_EQ(wydrukowane_, (std::vector<Dok>{Dok{0, pierwszy}}));
  EXPECT_EQ(stan_dokumentu(0, pierwszy), -1);
  EXPECT_EQ(stan_dokumentu(0, drugi), 1);
  EXPECT_EQ(stan_dokumentu(0, trzeci), 1);
  EXPECT_EQ(wydrukowanych_zapisanych(0), 1);
  EXPECT_TRUE(
      msgs.texts_shown().join(QLatin1Char('\n')).contains(QStringLiteral("(przelew, nr %1)").arg(drugi)));
  // The list shows what is left in the group after the run.
  EXPECT_EQ(lista(), (std::vector<qint32>{drugi, trzeci}));
}

}  // namespace
