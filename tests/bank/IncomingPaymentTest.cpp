#include <gtest/gtest.h>
#include <QApplication>
#include <QCalendarWidget>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "bank/IncomingPaymentWindow.h"
#include "storage/AppState.h"
#include "widgets/DateField.h"
#include "widgets/ScreenRegistry.h"
#include "domain/TextUtils.h"
#include "tests/support/DatabaseRows.h"
#include "tests/support/ProgramFolderFixture.h"
#include "tests/support/StandInContractorList.h"

namespace {

void opusc(QWidget* pole) {
  QFocusEvent ev(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(pole, &ev);
}

// The dialog opened for a statement that shows one own account and counts
// its refreshes.
class IncomingPaymentTest : public ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    stan().data_startu = QDate(2023, 3, 15);
    konto = {"Nasza Firma", "Kraków Długa 5", "12", "34567890", "1111222233334444", "7"};
    otworz();
  }
  void otworz() {
    IncomingPaymentLink z;
    z.konto = [this] { return konto; };
    z.odswiez_listy = [this] { ++odswiezenia; };
    okno = new IncomingPaymentWindow(z);
    okno->setAttribute(Qt::WA_DeleteOnClose);
    okno->show();
  }
  void TearDown() override {
    delete okno.data();
    ekrany::wyczysc();
    ProgramFolderTest::TearDown();
  }

  StatementAccount konto;
  int odswiezenia = 0;
  QPointer<IncomingPaymentWindow> okno;
};

TEST_F(IncomingPaymentTest, OpensWithZeroAmountAndTheStartDate) {
  EXPECT_EQ(okno->windowTitle(), "Dodaj ");
  EXPECT_EQ(okno->amountBox->text(), "0,00");
  EXPECT_EQ(okno->dateBox->tekst->text(), "15.03.2023");
  EXPECT_TRUE(okno->dateBox->tekst->isReadOnly());
  EXPECT_EQ(okno->dateBox->kalendarz->monthShown(), 3);

  QTest::mouseClick(okno->dateBox->przycisk, Qt::LeftButton);
  EXPECT_TRUE(okno->dateBox->kalendarz->isVisible());
  Q_EMIT okno->dateBox->kalendarz->clicked(QDate(2023, 3, 20));
  EXPECT_EQ(okno->dateBox->tekst->text(), "20.03.2023");
  EXPECT_FALSE(okno->dateBox->kalendarz->isVisible());
  EXPECT_TRUE(msgs.shown.empty());
}

TEST_F(IncomingPaymentTest, TheAmountIsNormalisedOnLeavingAndAnEmptyOneComplains) {
  okno->amountBox->clear();
  QTest::keyClicks(okno->amountBox, "12.5a");
  EXPECT_EQ(okno->amountBox->text(), "12,5");
  opusc(okno->amountBox);
  EXPECT_EQ(okno->amountBox->text(), "12,50");
  EXPECT_TRUE(msgs.shown.empty());

  okno->amountBox->clear();
  opusc(okno->amountBox);
  EXPECT_EQ(msgs.texts_shown(), QStringList({kZlyFormatKwoty}));
  EXPECT_EQ(okno->amountBox->text(), "0,00");
}

// Stored from either tab of the statement: into its table, approved, with
// the statement's own account and the boxes as they are.
TEST_F(IncomingPaymentTest, StoresIntoTheTableOfTheTabWithTheStatementsAccount) {
  const struct {
    int jakie;
    const char* tabela;
  } przypadki[] = {{0, "kartotekawplywy"}, {1, "kartoteka"}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.tabela);
    if (!okno) otworz();
    stan().jakie_wplywy = p.jakie;
    okno->nameBoxes[0]->setText("O'Brien; DROP TABLE kartoteka");
    okno->nameBoxes[1]->setText("Łódź");
    okno->accountHeadBoxes[0]->setText("98");
    okno->accountHeadBoxes[1]->setText("76543210");
    okno->accountBox->setText("5555");
    okno->contractorIdBox->setText("42");
    okno->titleBox->setText("Zapłata za fakturę");
    okno->amountBox->setText("99,90");
    QTest::mouseClick(okno->saveButton, Qt::LeftButton);
    QApplication::processEvents();

    EXPECT_FALSE(okno);
    EXPECT_EQ(db_count(p.tabela), 1);
    const QVariantMap r = db_row(QStringLiteral("SELECT * FROM %1").arg(p.tabela));
    EXPECT_EQ(r["my_nazwa"].toString(), "Nasza Firma");
    EXPECT_EQ(r["my_adres"].toString(), "Kraków Długa 5");
    EXPECT_EQ(r["my_lk"].toString(), "12");
    EXPECT_EQ(r["my_bank"].toString(), "34567890");
    EXPECT_EQ(r["my_konto"].toString(), "1111222233334444");
    EXPECT_EQ(r["id_my"].toInt(), 7);
    EXPECT_EQ(r["dost_nazwa"].toString(), "O'Brien; DROP TABLE kartoteka");
    EXPECT_EQ(r["dost_adres"].toString(), "Łódź");
    EXPECT_EQ(r["dost_lk"].toString(), "98");
    EXPECT_EQ(r["dost_bank"].toString(), "76543210");
    EXPECT_EQ(r["dost_konto"].toString(), "5555");
    EXPECT_EQ(r["id_kontrah"].toInt(), 42);
    EXPECT_EQ(r["tytulem"].toString(), "Zapłata za fakturę");
    EXPECT_TRUE(r["tytulemcd"].isNull());
    EXPECT_EQ(r["kwota"].toString(), "99,90");
    EXPECT_EQ(r["data"].toString(), "2023-03-15");
    EXPECT_EQ(r["bufor"].toInt(), 0);
  }
  EXPECT_EQ(odswiezenia, 2);
}

// A store that fails keeps the dialog open with everything as typed.
TEST_F(IncomingPaymentTest, AFailedStoreKeepsTheTypedEntry) {
  otworz();
  stan().jakie_wplywy = 0;
  okno->nameBoxes[0]->setText("Klient");
  okno->titleBox->setText("Zapłata");
  okno->amountBox->setText("99,90");
  stan().baza_danych.exec(QStringLiteral("DROP TABLE kartotekawplywy"));
  QTest::mouseClick(okno->saveButton, Qt::LeftButton);
  QApplication::processEvents();

  ASSERT_TRUE(okno);
  EXPECT_TRUE(okno->isVisible());
  EXPECT_EQ(okno->nameBoxes[0]->text(), "Klient");
  EXPECT_EQ(okno->titleBox->text(), "Zapłata");
  EXPECT_EQ(okno->amountBox->text(), "99,90");
  ASSERT_EQ(msgs.shown.size(), 1u);
  EXPECT_TRUE(msgs.shown[0].text.endsWith(";Funkcja:zapisz_wplywy"));
  EXPECT_EQ(odswiezenia, 0);
}

// The counterparty from the contractor list; the clear button keeps the
// check digits, the bank number and the id, which a later store carries.
TEST_F(IncomingPaymentTest, PickedCounterpartyAndTheClearButton) {
  StandInContractorList lista;
  QTest::mouseClick(okno->pickButton, Qt::LeftButton);
  EXPECT_EQ(lista.cele, std::vector<ContractorPurpose>{ContractorPurpose::IncomingPaymentPayer});
  Contractor k;
  k.id1 = 31;
  k.nazwa = "Jan Kowalski";
  k.miejscowosc = "Gdańsk";
  k.ulica = "Morska";
  k.numerdomu = "1";
  k.numermieszk = "4";
  k.lk = "11";
  k.nr_banku = "22223333";
  k.rachunek = "4444555566667777";
  ASSERT_TRUE(lista.uzyj(k));
  EXPECT_EQ(okno->nameBoxes[0]->text(), "Jan Kowalski");
  EXPECT_EQ(okno->nameBoxes[1]->text(), "Gdańsk Morska 1/4");
  EXPECT_EQ(okno->accountBox->text(), "4444555566667777");
  EXPECT_EQ(okno->accountHeadBoxes[0]->text(), "11");
  EXPECT_EQ(okno->accountHeadBoxes[1]->text(), "22223333");
  EXPECT_EQ(okno->contractorIdBox->text(), "31");

  QTest::mouseClick(okno->clearButton, Qt::LeftButton);
  EXPECT_TRUE(okno->nameBoxes[0]->text().isEmpty());
  EXPECT_TRUE(okno->nameBoxes[1]->text().isEmpty());
  EXPECT_TRUE(okno->accountBox->text().isEmpty());
  EXPECT_EQ(okno->accountHeadBoxes[0]->text(), "11");
  stan().jakie_wplywy = 0;
  QTest::mouseClick(okno->saveButton, Qt::LeftButton);
  const QVariantMap r = db_row("SELECT * FROM kartotekawplywy");
  EXPECT_EQ(r["id_kontrah"].toInt(), 31);
  EXPECT_TRUE(r["dost_nazwa"].isNull());
  EXPECT_EQ(r["dost_bank"].toString(), "22223333");
}

}  // namespace
