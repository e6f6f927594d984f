/*
 * Feeds account numbers in several written forms to the splitting, grouping and bank number rules,
 * then drives the wizard that puts the three parts into line edits. RecordingMessages plays the
 * user there: it hands out the queued texts in order and keeps what was shown.
 */
#include <gtest/gtest.h>
#include <QLineEdit>

#include "domain/AccountRules.h"
#include "tests/support/RecordingMessages.h"
#include "widgets/AccountWizard.h"

namespace {

const QString k26 = QStringLiteral("12123456780000000012345678");

TEST(RozbijKonto, SplitsTwentySixDigitsInAnyForm) {
  for (const QString& t : {k26, QStringLiteral("PL 12 1234 5678-0000 0000 1234 5678"),
                           QStringLiteral("12-1234-5678 0000.0000/1234 5678")}) {
    const AccountParts k = rozbij_konto(t);
    EXPECT_EQ(k.lk, "12") << t.toStdString();
    EXPECT_EQ(k.bank, "12345678");
    EXPECT_EQ(k.rachunek, "0000000012345678");
  }
  // 27 digits, 25 digits, a null string and plain letters are all refused, and a length of 0 is
  // how a caller learns it.
  for (const QString& t : {k26 + QLatin1Char('1'), k26.left(25), QString(), QStringLiteral("konto")}) {
    const AccountParts k = rozbij_konto(t);
    EXPECT_EQ(k.dlugosc(), 0) << t.toStdString();
  }
}

TEST(GrupujKonto, PutsBlanksAfterTheGroups) {
  // A full group is followed by a blank, so 26 digits (2 + 6 × 4) end in one, while the unfinished
  // 345 below does not. The 34 digits (2 + 8 × 4) fill their last group too, yet get no blank
  // after it.
  EXPECT_EQ(grupuj_konto(k26), "12 1234 5678 0000 0000 1234 5678 ");
  EXPECT_EQ(grupuj_konto(QStringLiteral("12")), "12 ");
  EXPECT_EQ(grupuj_konto(QStringLiteral("12345")), "12 345");
  EXPECT_EQ(grupuj_konto(QString()), "");
  EXPECT_EQ(grupuj_konto(QString(34, QLatin1Char('9'))), "99 9999 9999 9999 9999 9999 9999 9999 9999");
}

TEST(NumerBanku, MustHaveEightCharactersOnceTrimmed) {
  EXPECT_TRUE(numer_banku_poprawny(QStringLiteral("12345678")));
  EXPECT_TRUE(numer_banku_poprawny(QStringLiteral(" 12345678 ")));
  EXPECT_FALSE(numer_banku_poprawny(QStringLiteral("1234567")));
  EXPECT_FALSE(numer_banku_poprawny(QString()));
  EXPECT_FALSE(numer_banku_poprawny(QStringLiteral("123456789")));
}

// Starts with texts that no split in these tests gives, so unchanged() notices a write to any
// field.
struct Pola {
  QLineEdit lk{QStringLiteral("99")}, bank{QStringLiteral("bank")}, rach{QStringLiteral("rach")};
  bool unchanged() const { return lk.text() == "99" && bank.text() == "bank" && rach.text() == "rach"; }
};

TEST(KreatorKonta, FillsTheFieldsOnlyForTwentySixDigits) {
  RecordingMessages msgs;
  Pola p;
  // The first text has 25 digits and the second 26, so one call fails and the next succeeds on the
  // same fields.
  msgs.texts = {QStringLiteral("PL12 1234 5678 0000 0000 1234 567"),
                QStringLiteral("PL 12 1234 5678-0000 0000 1234 5678")};
  EXPECT_FALSE(kreator_konta(&p.lk, &p.bank, &p.rach, true));
  EXPECT_TRUE(p.unchanged());
  EXPECT_TRUE(kreator_konta(&p.lk, &p.bank, &p.rach, true));
  EXPECT_EQ(p.lk.text(), "12");
  EXPECT_EQ(p.bank.text(), "12345678");
  EXPECT_EQ(p.rach.text(), "0000000012345678");
  EXPECT_EQ(msgs.texts_shown(), QStringList(2, QStringLiteral("Wprowadź numer konta w dowolnej postaci")));
}

TEST(KreatorKonta, CancelSaysSoOnlyWhereAsked) {
  RecordingMessages msgs;
  Pola p;
  EXPECT_FALSE(kreator_konta(&p.lk, &p.bank, &p.rach, false));
  // With no text queued the prompt counts as cancelled. The first call shows the prompt alone, the
  // second the prompt and the note: 1 + 2 = 3.
  EXPECT_EQ(msgs.shown.size(), 1u);
  EXPECT_FALSE(kreator_konta(&p.lk, &p.bank, &p.rach, true));
  ASSERT_EQ(msgs.shown.size(), 3u);
  EXPECT_EQ(msgs.shown[2].text, "Wciśnięto „Anuluj”");
  EXPECT_TRUE(p.unchanged());
}

}  // namespace
