/*
 * Checks the amount of a payment at two levels: kwota_platnosci on its own, then the ZUS and tax
 * screens as a user drives them. The screen tests click the real buttons and look at the recorded
 * messages, the count of print dialogs and the database rows. A refused amount must leave one
 * message and no other trace; an accepted one must be stored in its normal form.
 */
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "storage/AppState.h"
#include "widgets/ScreenRegistry.h"
#include "domain/TextUtils.h"
#include "tests/support/DatabaseRows.h"
#include "tests/support/ProgramFolderFixture.h"
#include "tests/zus_tax/ZusSample.h"
#include "zus_tax/PaymentRules.h"
#include "zus_tax/TaxWindow.h"
#include "zus_tax/ZusWindow.h"

namespace {

// Accepted amounts come back with a comma and two decimals: "250" gives "250,00" and "12,5" gives
// "12,50". Blanks around the number are dropped, one inside it refuses it, and so does a point.
// Zero is accepted.
TEST(KwotaPlatnosci, TakesPlainAmountsWithTwoDecimalsAtMost) {
  const struct {
    const char* tekst;
    const char* kwota;  // nullptr: refused
  } przypadki[] = {
      {"250", "250,00"},  {"12,5", "12,50"},   {" 1234,56 ", "1234,56"},
      {"0", "0,00"},      {"", nullptr},       {"   ", nullptr},
      {"1,2,3", nullptr}, {"12,", nullptr},    {",5", nullptr},
      {"-500", nullptr},  {"12,345", nullptr}, {"12.50", nullptr},
      {"1 234", nullptr}, {"abc", nullptr},    {"99999999999999999999", nullptr},
  };
  for (const auto& p : przypadki) {
    const std::optional<QString> k = kwota_platnosci(QString::fromUtf8(p.tekst));
    if (p.kwota) {
      ASSERT_TRUE(k.has_value()) << p.tekst;
      EXPECT_EQ(*k, QString::fromUtf8(p.kwota)) << p.tekst;
    } else {
      EXPECT_FALSE(k.has_value()) << p.tekst;
    }
  }
}

// Both payment screens check the amount when a command runs, whether or not
// the cursor ever left the amount box (the command buttons take no focus).
class PaymentAmountTest : public ProgramFolderTest {
 protected:
  // The base goes first because it resets stan() and opens the database that the lines below fill.
  // UPDATE changes only rows already there, so it follows the insertion of the company.
  void SetUp() override {
    ProgramFolderTest::SetUp();
    stan().data_startu = QDate(2026, 12, 15);
    wstaw_domyslna_firme();
    // Since 2018 a company pays ZUS to its contribution account.
    stan().baza_danych.exec(QStringLiteral("UPDATE my SET mnrs = '33600000020260008567346215'"));
  }
  // The windows go before the base class resets the state and database they were opened on.
  void TearDown() override {
    zus.reset();
    us.reset();
    ekrany::wyczysc();
    ProgramFolderTest::TearDown();
  }

  std::unique_ptr<ZusWindow> zus;
  std::unique_ptr<TaxWindow> us;
  int dialogi = 0;
};

// Tries 6 amounts with 3 commands on 2 screens, 36 runs in one database. The trace names the run
// that failed, with the command as its number: 0 for Drukuj, 1 for DoBufora, 2 for Szablon.
TEST_F(PaymentAmountTest, ABadAmountStopsPrintingStoringAndTemplatesOnBothScreens) {
  const char* zle[] = {"1,2,3", "12,", "", "99999999999999999999", "-500", "12,345"};
  enum Polecenie { Drukuj, DoBufora, Szablon };
  for (const char* kwota : zle) {
    for (const Polecenie polecenie : {Drukuj, DoBufora, Szablon}) {
      for (const bool ekranZus : {true, false}) {
        SCOPED_TRACE(QStringLiteral("%1 / %2 / %3")
                         .arg(QString::fromUtf8(kwota))
                         .arg(polecenie)
                         .arg(ekranZus ? "ZUS" : "US")
                         .toStdString());
        // The message list and dialog count are cleared because the checks below speak of a single
        // run.
        msgs.shown.clear();
        dialogi = 0;
        QWidget* okno = nullptr;
        QLineEdit* pole = nullptr;
        QCheckBox* doBufora = nullptr;
        QCheckBox* iDrukuj = nullptr;
        QToolButton* drukuj = nullptr;
        QToolButton* szablon = nullptr;
        if (ekranZus) {
          zus = std::make_unique<ZusWindow>();
          // Counts in place of opening a dialog, which shows whether the command got as far as
          // printing.
          zus->pokaz_dialog_wydruku = [this](ZusWindow*, PrintJob) { ++dialogi; };
          okno = zus.get();
          pole = zus->amountBox;
          doBufora = zus->workingCopyBox;
          iDrukuj = zus->alsoPrintBox;
          drukuj = zus->printButton;
          szablon = zus->cyclicButton;
        } else {
          us = std::make_unique<TaxWindow>();
          us->pokaz_dialog_wydruku = [this](TaxWindow*, PrintJob) { ++dialogi; };
          okno = us.get();
          pole = us->amountBox;
          doBufora = us->workingCopyBox;
          iDrukuj = us->alsoPrintBox;
          drukuj = us->printButton;
          szablon = us->cyclicButton;
        }
        okno->show();
        // Pasted: the key filter never saw it, the box was never left.
        pole->setText(QString::fromUtf8(kwota));
        // Storing has no button of its own here: it is the print button after clicks on these two
        // boxes.
        if (polecenie == DoBufora) {
          doBufora->click();
          iDrukuj->click();
        }
        (polecenie == Szablon ? szablon : drukuj)->click();

        // Stops here on a wrong count, since the next lines read shown[0].
        ASSERT_EQ(msgs.shown.size(), 1u);
        EXPECT_EQ(msgs.shown[0].text, kZlyFormatKwoty);
        EXPECT_EQ(msgs.shown[0].title, "Złe dane");
        EXPECT_EQ(dialogi, 0);
        EXPECT_TRUE(okno->isEnabled());
        // Covers the tables of both screens, and as nothing empties them between runs, a row from
        // an earlier run would show too.
        for (const char* tabela :
             {"kartotekazus", "kartotekazuscykl", "kartotekaskarbowy", "kartotekaskarbowycykl"}) {
          EXPECT_EQ(db_count(tabela), 0) << tabela;
        }
      }
    }
  }
}

// Sends keys instead of calling setText, so the box's key handling takes part. The typed 12.5 must
// end as 12,50 both in the table and in the box, although kwota_platnosci alone refuses a point.
TEST_F(PaymentAmountTest, ATypedAmountIsStoredWithTwoDecimalsWithoutLeavingTheBox) {
  zus = std::make_unique<ZusWindow>();
  zus->show();
  zus->workingCopyBox->click();
  zus->alsoPrintBox->click();
  // With everything selected, the first key replaces what the box held.
  zus->amountBox->selectAll();
  QTest::keyClicks(zus->amountBox, "12.5");
  zus->printButton->click();
  EXPECT_EQ(db_row("SELECT kwota FROM kartotekazus")["kwota"].toString(), "12,50");
  EXPECT_EQ(zus->amountBox->text(), "12,50");
}

}  // namespace
