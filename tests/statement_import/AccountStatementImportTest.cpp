/*
 * Drives the statement import through the account statement window, from the button to the
 * refreshed screen. A replaced file choice hands over the PKO BP fixture, the click runs the
 * import, and the test then reads the summary window, the list of incoming payments and the bank's
 * balance. Switching the window to another company must hide that balance.
 */
#include <gtest/gtest.h>
#include <QAbstractItemModel>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "domain/Contractor.h"
#include "storage/AppState.h"
#include "widgets/DateField.h"
#include "widgets/Mnemonics.h"
#include "widgets/RowListView.h"
#include "widgets/ScreenRegistry.h"
#include "register/AccountStatementWindow.h"
#include "register/MovementList.h"
#include "register/OwnAccountFrame.h"
#include "register/StatementFileChoice.h"
#include "register/StatementImportWindow.h"
#include "tests/statement_import/Fixtures.h"
#include "tests/statement_import/ImportFixture.h"

namespace {

// "Import wyciągu…" in the account statement of the company whose PKO BP
// statement is imported.
class AccountStatementImportTest : public ImportFixture {
 protected:
  void SetUp() override {
    ImportFixture::SetUp();
    // A skip or fatal failure in the base SetUp only returns from that function, so without this
    // check the setup would go on with no usable fixture.
    if (IsSkipped() || HasFatalFailure()) return;
    db().exec(QStringLiteral("UPDATE my SET mdomyslnafirma = 1, mdomyslnekonto = 0 WHERE id1 = ?"), {firma_});
    stan().data_startu = QDate(2024, 11, 20);
    okno = std::make_unique<AccountStatementWindow>();
    okno->show();
    // The range has to take in the fixture's payments; its balance is dated 5 November 2024.
    okno->fromDate->ustaw_date(QDate(2024, 11, 1));
    okno->toDate->ustaw_date(QDate(2024, 11, 30));
  }
  void TearDown() override {
    okno.reset();
    for (QWidget* w : QApplication::topLevelWidgets()) w->close();
    // The test's lambda holds a reference to a local counter, so it must not stay installed once
    // the test is over.
    ustaw_wybor_pliku_wyciagu({});
    ImportFixture::TearDown();
  }

  std::unique_ptr<AccountStatementWindow> okno;
};

FORMULANT_ON_BOTH_ENGINES(AccountStatementImportTest);

TEST_P(AccountStatementImportTest, TheImportedMovementsAndTheBanksBalanceShowInTheStatement) {
  ASSERT_EQ(okno->Ramka->idBox->text().toInt(), firma_);
  // The empty list and hidden balance show that what is found later came from the import.
  EXPECT_EQ(okno->Wplywy->rowList->model()->rowCount(), 0);
  EXPECT_TRUE(okno->SaldoBanku->isHidden());

  int pytania = 0;
  ustaw_wybor_pliku_wyciagu([&pytania](QWidget*) {
    ++pytania;
    return QStringLiteral(FIXTURES_DIR "/pko_bp_windows1250.sta");
  });
  QTest::mouseClick(okno->ImportWyciagu, Qt::LeftButton);
  EXPECT_EQ(pytania, 1);
  EXPECT_TRUE(msgs.shown.empty());

  StatementImportWindow* podsumowanie = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    // The test holds no pointer to the summary, so it is searched for among the top-level windows.
    if (auto* p = qobject_cast<StatementImportWindow*>(w); p && p->isVisible()) podsumowanie = p;
  }
  ASSERT_NE(podsumowanie, nullptr);
  EXPECT_TRUE(podsumowanie->Podsumowanie->text().contains(QStringLiteral("Zapisane jako wpływy: 3")));

  // The lists are read again: the three incoming payments are there.
  EXPECT_EQ(okno->Wplywy->rowList->model()->rowCount(), 3);
  EXPECT_FALSE(okno->SaldoBanku->isHidden());
  EXPECT_EQ(okno->SaldoBanku->text(), "10270,00");
  EXPECT_EQ(bez_skrotu(okno->EtykietaSaldaBanku->text()), "Saldo wg banku na 05.11.2024");

  // Another company shown: the balance of this bank file is not its own.
  Contractor k;
  k.id1 = firma_mbank_;
  k.nazwa = QStringLiteral("Druga Firma");
  // The 26 digits split into 2 check digits, 8 of the bank and 16 of the account: 71, 11402004 and
  // 0000345678901234.
  k.lk = kKontoMbank.left(2);
  k.nr_banku = kKontoMbank.mid(2, 8);
  k.rachunek = kKontoMbank.mid(10);
  okno->przepisznas(k);
  EXPECT_TRUE(okno->SaldoBanku->isHidden());
}

}  // namespace
