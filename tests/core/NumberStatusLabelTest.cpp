/*
 * Types numbers into edit boxes key by key and checks what the label beside them says, then checks
 * the questions asked before a wrong number is printed or saved. The label follows the boxes by
 * itself: the tests only change text and read blad() and text(). The questions go to
 * RecordingMessages, which gives prepared answers and keeps the texts shown.
 */
#include <gtest/gtest.h>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include "domain/BankList.h"
#include "widgets/NumberStatusLabel.h"
#include "domain/TaxIdentifiers.h"
#include "widgets/WrongNumberQuestion.h"
#include "tests/support/RecordingMessages.h"

namespace {

// The bank list is shared by the whole program, so it is set before each test and emptied after
// it. Its key 1090 is the first four digits of the sort code 10901014.
class EtykietaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    BankList l;
    l.data = QDate(2026, 12, 15);
    l.nazwy.insert(1090, QStringLiteral("Erste Bank Polska S.A."));
    ustaw_liste_bankow(l);
  }
  void TearDown() override { ustaw_liste_bankow({}); }

  // Declared before the boxes so that it is destroyed after them: a parent still holding them
  // would delete its children, which are members here and not on the heap.
  QWidget okno;
  QLineEdit lk{&okno}, bank{&okno}, rachunek{&okno};
};

TEST_F(EtykietaTest, MarksAWrongAccountAtOnceAndNamesTheBankOfARightOne) {
  NumberStatusLabel* l = NumberStatusLabel::dla_konta(&lk, &bank, &rachunek, &okno);
  EXPECT_TRUE(l->text().isEmpty());
  QTest::keyClicks(&lk, "61");
  QTest::keyClicks(&bank, "10901014");
  EXPECT_TRUE(l->blad());
  EXPECT_EQ(l->text(), "za mało cyfr");
  QTest::keyClicks(&rachunek, "000007121981287");
  QTest::keyClicks(&rachunek, "5");
  EXPECT_TRUE(l->blad());
  EXPECT_EQ(l->text(), "błędne cyfry kontrolne");
  // Typing goes on: the box keeps every key.
  EXPECT_EQ(rachunek.text(), "0000071219812875");
  QTest::keyClick(&rachunek, Qt::Key_Backspace);
  QTest::keyClicks(&rachunek, "4");
  EXPECT_FALSE(l->blad());
  EXPECT_EQ(l->text(), "Erste Bank Polska S.A.");
  // The check digits 61 no longer fit either, since this sort code needs 36, but the sort code is
  // the reason given. The label also follows text set by code, not just keys.
  bank.setText(QStringLiteral("10901015"));
  EXPECT_EQ(l->text(), "błędny numer rozliczeniowy banku");
  for (QLineEdit* p : {&lk, &bank, &rachunek}) p->clear();
  EXPECT_FALSE(l->blad());
  EXPECT_TRUE(l->text().isEmpty());
}

// Bank 1140 is not in the fixture's list, so there is no name to show.
TEST_F(EtykietaTest, ARightAccountOfAnUnknownBankIsSaidToBeRight) {
  EXPECT_EQ(opis_konta({"27", "11402004", "0000300201355387"}).tekst, "rachunek poprawny");
}

// A right identifier leaves the label empty, whereas a right account gets a text.
TEST_F(EtykietaTest, MarksIdentifiersTheSameWay) {
  QLineEdit nip(&okno);
  NumberStatusLabel* l = NumberStatusLabel::dla_identyfikatora(&nip, sprawdz_nip, &okno);
  QTest::keyClicks(&nip, "856-734-62-16");
  EXPECT_TRUE(l->blad());
  EXPECT_EQ(l->text(), "błędna cyfra kontrolna");
  nip.setText(QStringLiteral("PL 8567346215"));
  EXPECT_FALSE(l->blad());
  EXPECT_TRUE(l->text().isEmpty());
}

TEST(PytanieOBlednyNumer, AsksOnlyForAWrongTwentySixDigitAccount) {
  RecordingMessages msgs;
  // Answers are used in order: no to printing, yes to saving.
  msgs.yesNo = {false, true};
  EXPECT_FALSE(drukowac_mimo_blednego_konta({"62", "10901014", "0000071219812874"}));
  EXPECT_TRUE(zapisac_mimo_blednego_konta({"62", "10901014", "0000071219812874"}));
  ASSERT_EQ(msgs.shown.size(), 2u);
  EXPECT_EQ(msgs.shown[0].text,
            "Numer rachunku 62 1090 1014 0000 0712 1981 2874 jest błędny. Drukować mimo to?");
  EXPECT_EQ(msgs.shown[1].text,
            "Numer rachunku 62 1090 1014 0000 0712 1981 2874 jest błędny. Zapisać mimo to?");
  // A right account, an empty one, a foreign or unfinished one: no question.
  EXPECT_TRUE(drukowac_mimo_blednego_konta({"61", "10901014", "0000071219812874"}));
  EXPECT_TRUE(drukowac_mimo_blednego_konta({}));
  EXPECT_TRUE(drukowac_mimo_blednego_konta({"", "", "DE89370400440532013000"}));
  EXPECT_TRUE(drukowac_mimo_blednego_konta({"61", "1090", ""}));
  // Still two: the four calls above returned true without asking.
  EXPECT_EQ(msgs.shown.size(), 2u);
}

TEST(PytanieOBlednyNumer, TheContractorCardAsksForWrongIdentifiers) {
  RecordingMessages msgs;
  EXPECT_TRUE(zapisac_mimo_blednych_identyfikatorow("8567346215", "", "44051401359"));
  EXPECT_TRUE(msgs.shown.empty());
  // The REGON in the middle is right and stays out of the text; the two wrong numbers share one
  // question. No answer was prepared, and that counts as no.
  EXPECT_FALSE(zapisac_mimo_blednych_identyfikatorow("8567346216", "123456785", "02130712349"));
  ASSERT_EQ(msgs.shown.size(), 1u);
  EXPECT_EQ(
      msgs.shown[0].text,
      "Błędny numer:\nNIP 8567346216: błędna cyfra kontrolna\nPESEL 02130712349: błędna data urodzenia\n"
      "Zapisać mimo to?");
}

}  // namespace
