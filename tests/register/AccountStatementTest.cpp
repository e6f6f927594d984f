/*
 * Checks the account statement window against documents stored in the test database: what it
 * lists, how the sums and the balance follow ticks, dates and the starting balance, and what
 * deleting, adding and printing do. A test first stores a company and its documents, then builds
 * the window, usually through otworz(), and setting the period makes the lists read the database.
 * From there it works the window's widgets and compares texts, list columns, table rows and the
 * messages in msgs. The default company has to be stored before the window is built, because the
 * window takes it over on opening.
 */
#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlRecord>
#include <QTest>
#include <QToolButton>

#include "bank/IncomingPaymentWindow.h"
#include "bank/Registration.h"
#include "domain/Contractor.h"
#include "storage/AppState.h"
#include "widgets/DateField.h"
#include "widgets/RowListView.h"
#include "widgets/ScreenRegistry.h"
#include "printing/PrintDialog.h"
#include "printing/PrintJob.h"
#include "register/AccountStatementWindow.h"
#include "register/MovementList.h"
#include "register/OwnAccountFrame.h"
#include "register/ReportRows.h"
#include "tests/register/AccountFixtures.h"
#include "tests/support/DatabaseRows.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ProgramFolderFixture.h"

namespace {

// The edges of the period that otworz() sets by default. Both days belong to the period, so
// documents dated exactly on them are the boundary cases, with 28 February and 1 April as the
// nearest days outside.
const QDate k1Marca(2023, 3, 1);
const QDate k31Marca(2023, 3, 31);

// Tells a field that it has lost the focus, which is when the starting balance is checked and
// written out with two decimals. The event goes straight to the widget, so the tests do not depend
// on the window system giving a window real focus. sendEvent delivers before it returns and takes
// no ownership, so an event on the stack is enough and the result can be checked at once.
void opusc(QWidget* pole) {
  QFocusEvent ev(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(pole, &ev);
}

// Finds the first visible top-level window of type T, or null when there is none. A closed window
// that still exists as an object is hidden and does not count, so null also serves as proof that a
// dialog has closed. With two visible windows of one type the result depends on the order in which
// Qt lists them.
template <typename T>
T* otwarte_okno() {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (auto* o = qobject_cast<T*>(w); o && o->isVisible()) return o;
  }
  return nullptr;
}

// Adds the start date, the bank screens and the window under test to the engine fixture. Messages
// of the program are collected in msgs.shown, and msgs.yesNo holds the answers to coming
// questions, so a test fills it just before the click that asks.
class AccountStatementTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // A skip or fatal failure in the base SetUp ends only that function, not this one. Without the
    // check the lines below would carry on with a fixture that is not ready.
    if (IsSkipped() || HasFatalFailure()) return;
    stan().data_startu = QDate(2023, 3, 15);
    zarejestruj_ekrany_bank();
  }
  // The window goes first, while the database it reads is still there, then dialogs left open,
  // then the screen registrations, and the engine last. googletest calls TearDown after a skipped
  // SetUp too; okno is null then and reset() does nothing.
  void TearDown() override {
    okno.reset();
    for (QWidget* w : QApplication::topLevelWidgets()) w->close();
    ekrany::wyczysc();
    EngineTest::TearDown();
  }

  // Opens the window and sets the period. Each ustaw_date() with a full date reads the lists
  // again, so after the second call they show the requested period without a click on showButton.
  // Rows come up ticked, so the ticked sums first equal the sums of all rows.
  void otworz(const QDate& od = k1Marca, const QDate& do_ = k31Marca) {
    okno = std::make_unique<AccountStatementWindow>();
    okno->show();
    okno->fromDate->ustaw_date(od);
    okno->toDate->ustaw_date(do_);
  }

  // Null until a test opens it, since the company and the documents have to be stored first.
  std::unique_ptr<AccountStatementWindow> okno;
};

// TEST_P bodies run only for a suite that has been instantiated with parameters; without this line
// googletest would execute none of them.
FORMULANT_ON_BOTH_ENGINES(AccountStatementTest);

// A document paid as a cash deposit (its payer's account row holds the
// amount in words, as the entry screens store it) is paid at a counter: it is
// listed on its own tab and the balance, like the bank's, leaves it out.
TEST_P(AccountStatementTest, ACashDepositIsListedApartAndNeverDebitsTheAccount) {
  const qint32 firma = nasza_firma("Firma Testowa", true);
  przelew(firma, k1Marca, "20,00", "Jan Nowak", "Faktura 1");
  const int wplataBankowa = przelew(firma, QDate(2023, 3, 2), "50,00", "Urząd Gminy", "Podatek od psa");
  const int wplataZus = zus(firma, QDate(2023, 3, 3), "7,00", "");
  // What makes a cash deposit is the amount in words where the payer's account number would stand:
  // my_konto for a transfer, rachunekplatnik for ZUS. The words spell the digits, so 50,00 becomes
  // "pięć*zero* 00/100". przelew() and zus() have no parameter for these columns, hence the direct
  // updates.
  stan().baza_danych.exec(QStringLiteral("UPDATE kartoteka SET my_lk = '12', my_bank = '34567890', "
                                         "my_konto = 'pięć*zero* 00/100' WHERE nr_id = ?"),
                          {wplataBankowa});
  stan().baza_danych.exec(
      QStringLiteral("UPDATE kartotekazus SET rachunekplatnik = 'siedem* 00/100' WHERE nr_id = ?"),
      {wplataZus});
  wplyw(firma, k1Marca, "100,00", "Klient", "Zapłata");

  otworz();

  EXPECT_EQ(kolumna(okno->Obciazenia, MovementList::kKontrahent), QStringList({"Jan Nowak"}));
  EXPECT_EQ(kolumna(okno->WplatyGotowkowe, MovementList::kKontrahent),
            QStringList({"Urząd Gminy", kNazwaZus}));
  // 50,00 and 7,00 make the 57,00 of the cash tab. The balance is 100,00 - 20,00 = 80,00; with the
  // deposits counted as debits it would be 23,00.
  EXPECT_EQ(okno->WplatyGotowkowe->Wszystkie->text(), "57,00");
  EXPECT_EQ(okno->SumaObciazen->text(), "20,00");
  EXPECT_EQ(okno->Saldo->text(), "80,00");
}

TEST_P(AccountStatementTest, ListsTheApprovedDocumentsOfTheCompanyAndPeriodTaxFirstThenBankThenZus) {
  const qint32 firma = nasza_firma("Firma Testowa", true);
  const qint32 inna = nasza_firma("Inna", false);
  // The transfer is stored before the tax payments but has to be listed after them, so the order
  // of storing cannot pass for the right result. Its date is the last day of the period, that of
  // the first tax payment the first day.
  przelew(firma, k31Marca, "20,00", "Jan Nowak", "Faktura 1");
  podatek(firma, k1Marca, "10,00", "PIT-4R 03/2023");
  zus(firma, QDate(2023, 3, 15), "30,00", "");
  zus(firma, QDate(2023, 3, 16), "40,00", "FUS");
  podatek(firma, QDate(2023, 3, 20), "5,00", "");
  // Not listed: working copies, another company, outside the period.
  przelew(firma, QDate(2023, 3, 10), "1000,00", "Bufor", "", 1);
  podatek(firma, QDate(2023, 3, 10), "1000,00", "Bufor", 1);
  zus(firma, QDate(2023, 3, 10), "1000,00", "Bufor", 1);
  przelew(inna, QDate(2023, 3, 10), "1000,00", "Inna firma", "");
  zus(inna, QDate(2023, 3, 10), "1000,00", "Inna firma");
  przelew(firma, QDate(2023, 2, 28), "1000,00", "Luty", "");
  przelew(firma, QDate(2023, 4, 1), "1000,00", "Kwiecień", "");
  wplyw(firma, k1Marca, "100,00", "Klient", "Zapłata");
  wplyw(firma, k31Marca, "1000,00", "Bufor", "", 1);
  wplyw(inna, k31Marca, "1000,00", "Inna firma", "");

  otworz();

  const MovementList* obc = okno->Obciazenia;
  EXPECT_EQ(kolumna(obc, MovementList::kKontrahent),
            QStringList({kUrzadSkarbowy, kUrzadSkarbowy, "Jan Nowak", kNazwaZus, kNazwaZus}));
  // A ZUS title is built from celkontozus: "FUS" gives "Zus - FUS", while an empty value leaves
  // the title empty instead of a bare prefix.
  EXPECT_EQ(kolumna(obc, MovementList::kTytulem),
            QStringList({"PIT-4R 03/2023", "", "Faktura 1", "", "Zus - FUS"}));
  EXPECT_EQ(kolumna(obc, MovementList::kKwota), QStringList({"10,00", "5,00", "20,00", "30,00", "40,00"}));
  EXPECT_EQ(kolumna(obc, MovementList::kData),
            QStringList({"01.03.2023", "20.03.2023", "31.03.2023", "15.03.2023", "16.03.2023"}));
  // Column 4 carries the kind of the document: 2 for tax, 0 for a transfer, 1 for ZUS. The three
  // kinds live in separate tables, so nr_id alone does not say which document a row stands for.
  EXPECT_EQ(kolumna(obc, 4), QStringList({"2", "2", "0", "1", "1"}));
  // 10 + 5 + 20 + 30 + 40 = 105,00. The unwanted documents are 1000,00 each, so one slipping in
  // would show in the sum as well as in the columns.
  EXPECT_EQ(obc->Wszystkie->text(), "105,00");
  EXPECT_EQ(obc->Zaznaczone->text(), "105,00");
  EXPECT_EQ(kolumna(okno->Wplywy, MovementList::kKontrahent), QStringList({"Klient"}));
  EXPECT_EQ(okno->SumaObciazen->text(), "105,00");
  EXPECT_EQ(okno->SumaWplywow->text(), "100,00");
  EXPECT_EQ(okno->Saldo->text(), "-5,00");
  // Ticked and selected are separate states: the rows open ticked and count in the sums, but none
  // is selected.
  EXPECT_EQ(obc->rowList->selectionModel()->selectedRows().size(), 0);
  EXPECT_TRUE(msgs.shown.empty()) << msgs.texts_shown().join('|').toStdString();
}

TEST_P(AccountStatementTest, BalanceFollowsTheTickedRowsAndTheStartingBalance) {
  const qint32 firma = nasza_firma("Firma", true);
  przelew(firma, QDate(2023, 3, 5), "30,00", "Dostawca", "");
  przelew(firma, QDate(2023, 3, 6), "12,34", "Drugi", "");
  wplyw(firma, QDate(2023, 3, 7), "100,00", "Klient", "");
  otworz();
  ASSERT_EQ(okno->Saldo->text(), "57,66");

  // Unticking lowers the ticked sum, the debit total and the balance, not
  // the sum of all.
  okno->Obciazenia->rowList->model()->setData(okno->Obciazenia->rowList->model()->index(1, 0), Qt::Unchecked,
                                            Qt::CheckStateRole);
  EXPECT_EQ(okno->Obciazenia->Wszystkie->text(), "42,34");
  EXPECT_EQ(okno->Obciazenia->Zaznaczone->text(), "30,00");
  EXPECT_EQ(okno->SumaObciazen->text(), "30,00");
  EXPECT_EQ(okno->Saldo->text(), "70,00");

  // The starting balance counts once it is ticked and typed.
  EXPECT_FALSE(okno->SaldoPoczatkowe->isEnabled());
  QTest::mouseClick(okno->openingBalanceBox, Qt::LeftButton);
  ASSERT_TRUE(okno->SaldoPoczatkowe->isEnabled());
  EXPECT_EQ(okno->Saldo->text(), "70,00");
  okno->SaldoPoczatkowe->clear();
  QTest::keyClicks(okno->SaldoPoczatkowe, "50");
  opusc(okno->SaldoPoczatkowe);
  EXPECT_EQ(okno->SaldoPoczatkowe->text(), "50,00");
  EXPECT_EQ(okno->Saldo->text(), "120,00");

  // Unticking the box takes the 50,00 out again, so the balance returns from 120,00 to 70,00, and
  // the field is locked.
  QTest::mouseClick(okno->openingBalanceBox, Qt::LeftButton);
  EXPECT_FALSE(okno->SaldoPoczatkowe->isEnabled());
  EXPECT_EQ(okno->Saldo->text(), "70,00");
}

// 0,10 and 0,03 have no exact binary fraction, so summing them as doubles could gather an error
// over many rows. The exact sums are 30 x 0,10 = 3,00 and 333 x 0,03 = 9,99, which leaves 6,99.
TEST_P(AccountStatementTest, SumsOfManyRowsAreExactToTheGrosz) {
  const qint32 firma = nasza_firma("Firma", true);
  // i % 28 keeps the day between 1 and 28, so each date is valid and lies in March.
  for (int i = 0; i < 30; ++i) przelew(firma, QDate(2023, 3, 1 + i % 28), "0,10", "D", "");
  for (int i = 0; i < 333; ++i) wplyw(firma, QDate(2023, 3, 1 + i % 28), "0,03", "K", "");
  otworz();
  EXPECT_EQ(okno->Obciazenia->Wszystkie->text(), "3,00");
  EXPECT_EQ(okno->Wplywy->Zaznaczone->text(), "9,99");
  EXPECT_EQ(okno->Saldo->text(), "6,99");
}

TEST_P(AccountStatementTest, APeriodWithoutCreditsShowsZeroAfterOneThatHadThem) {
  const qint32 firma = nasza_firma("Firma", true);
  wplyw(firma, QDate(2023, 3, 7), "100,00", "Klient", "");
  otworz();
  ASSERT_EQ(okno->Wplywy->Wszystkie->text(), "100,00");
  // With the end still on 31 March this first step reverses the period, which leaves the old lists
  // standing. The refresh that empties the credits comes with the second date, and it has to write
  // 0,00 over the earlier 100,00.
  okno->fromDate->ustaw_date(QDate(2023, 4, 1));
  okno->toDate->ustaw_date(QDate(2023, 4, 30));
  EXPECT_EQ(okno->Wplywy->rowList->model()->rowCount(), 0);
  EXPECT_EQ(okno->Wplywy->Wszystkie->text(), "0,00");
  EXPECT_EQ(okno->Wplywy->Zaznaczone->text(), "0,00");
  EXPECT_EQ(okno->SumaWplywow->text(), "0,00");
  EXPECT_EQ(okno->Saldo->text(), "0,00");
}

TEST_P(AccountStatementTest, StartingBalanceTakesAFullStopAsCommaAndRefusesANonAmount) {
  nasza_firma("Firma", true);
  otworz();
  QTest::mouseClick(okno->openingBalanceBox, Qt::LeftButton);
  okno->SaldoPoczatkowe->clear();
  // Typed keys are filtered one by one: the full stop turns into a comma and the x is refused. The
  // missing decimal is added only when the field is left.
  QTest::keyClicks(okno->SaldoPoczatkowe, "12.5x");
  EXPECT_EQ(okno->SaldoPoczatkowe->text(), "12,5");
  opusc(okno->SaldoPoczatkowe);
  EXPECT_EQ(okno->SaldoPoczatkowe->text(), "12,50");
  EXPECT_EQ(okno->Saldo->text(), "12,50");

  // On leaving the field, a text that is no amount brings the message, stays in place to be
  // corrected, and does not touch the balance, which keeps the last valid 12,50.
  okno->SaldoPoczatkowe->setText("1,2,3");
  opusc(okno->SaldoPoczatkowe);
  EXPECT_EQ(msgs.texts_shown(), QStringList({"Wprowadz prawidłową kwotę w formacie np: 1222,45"}));
  EXPECT_EQ(okno->SaldoPoczatkowe->text(), "1,2,3");
  EXPECT_EQ(okno->Saldo->text(), "12,50");
}

TEST_P(AccountStatementTest, AReversedPeriodIsToldOnceAndLeavesTheLists) {
  const qint32 firma = nasza_firma("Firma", true);
  przelew(firma, QDate(2023, 3, 5), "30,00", "Dostawca", "");
  otworz();
  // 1 April lies after the end, 31 March. Debits and credits share the period, yet the message has
  // to come once, and the row read before stays listed.
  okno->fromDate->ustaw_date(QDate(2023, 4, 1));
  EXPECT_EQ(msgs.texts_shown(), QStringList({"zły zakres dat - popraw to"}));
  EXPECT_EQ(okno->Obciazenia->rowList->model()->rowCount(), 1);

  // An unfinished typed date does not refresh; "Pokaż !" with an empty one
  // reaches back for the debits and complains for the credits.
  msgs.shown.clear();
  okno->fromDate->tekst->setText("1.3.");
  EXPECT_TRUE(msgs.shown.empty());
  okno->fromDate->tekst->clear();
  QTest::mouseClick(okno->showButton, Qt::LeftButton);
  EXPECT_EQ(okno->Obciazenia->rowList->model()->rowCount(), 1);
  EXPECT_EQ(msgs.texts_shown(), QStringList({"13 - frmWnMa.przetworz_rsNiezgodność typów"}));
}

TEST_P(AccountStatementTest, WithoutADefaultCompanyTheListsWaitForOneToBePicked) {
  const qint32 firma = nasza_firma("Wybrana", false);
  przelew(firma, QDate(2023, 3, 5), "30,00", "Dostawca", "");
  // Built here rather than through otworz(), which sets dates at once: the test has to see the
  // state before the first refresh, with an empty list and no message.
  okno = std::make_unique<AccountStatementWindow>();
  EXPECT_EQ(okno->Obciazenia->rowList->model()->rowCount(), 0);
  EXPECT_TRUE(msgs.shown.empty());
  // Until a company is chosen every refresh says that it cannot read.
  okno->fromDate->ustaw_date(QDate(2023, 3, 1));
  EXPECT_EQ(msgs.texts_shown(), QStringList({"3075 - frmWnMa.GetTitles-Nie wybrano firmy"}));
  okno->toDate->ustaw_date(QDate(2023, 3, 31));
  EXPECT_EQ(okno->Obciazenia->rowList->model()->rowCount(), 0);

  Contractor k;
  k.id1 = firma;
  k.nazwa = "Wybrana";
  k.miejscowosc = "Kraków";
  k.ulica = "Długa";
  k.numerdomu = "5";
  k.numermieszk = "3";
  k.lk = "12";
  k.nr_banku = "34567890";
  k.rachunek = "1111222233334444";
  // Choosing the company refreshes the lists with the period already set, so the transfer appears
  // without another change of date.
  okno->przepisznas(k);
  // Town, street and house number are joined with blanks and the flat follows a slash: "5" and "3"
  // give "5/3".
  EXPECT_EQ(okno->Ramka->nameBoxes[1]->text(), "Kraków Długa 5/3");
  EXPECT_EQ(okno->Ramka->accountBoxes[2]->text(), "1111222233334444");
  EXPECT_EQ(kolumna(okno->Obciazenia, MovementList::kKontrahent), QStringList({"Dostawca"}));
}

TEST_P(AccountStatementTest, DeletesTheSelectedDocumentAfterTheQuestion) {
  const qint32 firma = nasza_firma("Firma", true);
  przelew(firma, QDate(2023, 3, 5), "30,00", "Dostawca", "");
  const int z = zus(firma, QDate(2023, 3, 6), "40,00", "FUS");
  const int w = wplyw(firma, QDate(2023, 3, 7), "100,00", "Klient", "");
  otworz();

  QTest::mouseClick(okno->UsunObciazenie, Qt::LeftButton);
  ASSERT_EQ(msgs.shown.size(), 1u);
  EXPECT_EQ(msgs.shown[0].text, "Musisz zaznaczyć dokument do usunięcia");
  EXPECT_EQ(msgs.shown[0].title, "Brak zaznaczonego dokumentu");

  RowListView* lista = okno->Obciazenia->rowList;
  // Row 1 is the ZUS payment, as transfers are listed before ZUS. The checks look at both tables
  // because a delete by number in the wrong one would hit the transfer instead.
  lista->setCurrentIndex(lista->model()->index(1, 0));
  // The answer has to be waiting before the click, since the question is asked and answered inside
  // it. A No leaves the document stored.
  msgs.yesNo = {false};
  QTest::mouseClick(okno->UsunObciazenie, Qt::LeftButton);
  EXPECT_EQ(db_count("kartotekazus"), 1);
  msgs.yesNo = {true};
  QTest::mouseClick(okno->UsunObciazenie, Qt::LeftButton);
  EXPECT_EQ(msgs.shown.back().text, "Czy chcesz skasować wybrany dokument ?");
  EXPECT_EQ(msgs.shown.back().title, "Kasowanie dokumentu");
  EXPECT_TRUE(db_row("SELECT * FROM kartotekazus WHERE nr_id = ?", {z}).isEmpty());
  EXPECT_EQ(db_count("kartoteka"), 1);
  EXPECT_EQ(kolumna(okno->Obciazenia, MovementList::kKontrahent), QStringList({"Dostawca"}));
  EXPECT_EQ(okno->SumaObciazen->text(), "30,00");

  RowListView* wplywy = okno->Wplywy->rowList;
  wplywy->setCurrentIndex(wplywy->model()->index(0, 0));
  msgs.yesNo = {true};
  QTest::mouseClick(okno->UsunWplyw, Qt::LeftButton);
  EXPECT_TRUE(db_row("SELECT * FROM kartotekawplywy WHERE nr_id = ?", {w}).isEmpty());
  EXPECT_EQ(wplywy->model()->rowCount(), 0);
  // With the credit gone only the 30,00 debit counts: 0,00 - 30,00 = -30,00.
  EXPECT_EQ(okno->Saldo->text(), "-30,00");
}

// "Dodaj" on each tab stores through the incoming payment dialog into the
// tab's table, and the lists show the new entry.
TEST_P(AccountStatementTest, AddOnEachTabStoresIntoItsTableAndRefreshes) {
  const qint32 firma = nasza_firma("Firma", true);
  // The period reaches to today because the new entries are dated today; with the usual end in
  // March they would be stored but not listed.
  otworz(k1Marca, QDate::currentDate());
  const struct {
    QPushButton* przycisk;
    const char* tabela;
    const MovementList* lista;
  } przypadki[] = {{okno->DodajWplyw, "kartotekawplywy", okno->Wplywy},
                   {okno->DodajObciazenie, "kartoteka", okno->Obciazenia}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.tabela);
    QTest::mouseClick(p.przycisk, Qt::LeftButton);
    auto* dialog = otwarte_okno<IncomingPaymentWindow>();
    ASSERT_TRUE(dialog);
    dialog->nameBoxes[0]->setText("Kontrahent");
    dialog->titleBox->setText("Tytuł");
    dialog->amountBox->setText("25,50");
    dialog->dateBox->ustaw_date(QDate::currentDate());
    QTest::mouseClick(dialog->saveButton, Qt::LeftButton);
    // Lets events posted while saving run before the check that the dialog is gone.
    QApplication::processEvents();
    EXPECT_FALSE(otwarte_okno<IncomingPaymentWindow>());
    // No condition is needed to find the row: the table was empty before this entry.
    const QVariantMap r = db_row(QStringLiteral("SELECT * FROM %1").arg(p.tabela));
    // The my_ columns hold the own company for a credit as well as for a debit, so the direction
    // follows from the table alone. bufor 0 makes the entry approved, which the lists require.
    EXPECT_EQ(r["my_nazwa"].toString(), "Firma");
    EXPECT_EQ(r["my_adres"].toString(), "Kraków Długa 5/3");
    EXPECT_EQ(r["my_konto"].toString(), "1111222233334444");
    EXPECT_EQ(r["id_my"].toInt(), firma);
    EXPECT_EQ(r["bufor"].toInt(), 0);
    EXPECT_EQ(kolumna(p.lista, MovementList::kKontrahent), QStringList({"Kontrahent"}));
    EXPECT_EQ(p.lista->Zaznaczone->text(), "25,50");
  }
  EXPECT_EQ(okno->Saldo->text(), "0,00");
}

// Printing hands the dialog the ticked rows with an amount, debits first,
// and the header of the statement.
TEST_P(AccountStatementTest, PrintPreparesTheTickedRowsAndTheHeader) {
  const qint32 firma = nasza_firma("Firma", true);
  // The documents cover one case each: an amount without decimals and no title, a row to be
  // unticked, a ticked row without an amount, and a credit without a payer's name.
  przelew(firma, QDate(2023, 3, 5), "30", "Dostawca", "");
  przelew(firma, QDate(2023, 3, 6), "99,99", "Nie zaznaczony", "");
  przelew(firma, QDate(2023, 3, 7), "", "Bez kwoty", "Bez kwoty");
  wplyw(firma, QDate(2023, 3, 8), "100,00", "", "Wpłata");
  otworz();
  okno->Obciazenia->rowList->model()->setData(okno->Obciazenia->rowList->model()->index(1, 0), Qt::Unchecked,
                                            Qt::CheckStateRole);
  QTest::mouseClick(okno->openingBalanceBox, Qt::LeftButton);
  okno->SaldoPoczatkowe->setText("10,00");
  opusc(okno->SaldoPoczatkowe);

  QTest::mouseClick(okno->Drukuj, Qt::LeftButton);
  auto* dialog = otwarte_okno<PrintDialog>();
  ASSERT_TRUE(dialog);
  // A reference into the dialog's own job, not a copy. cancel() empties that job, so the rows and
  // the header have to be checked before it.
  const PrintJob& zadanie = dialog->zadanie();
  EXPECT_EQ(zadanie.kind, DocumentKind::Statement);
  const QList<QSqlRecord>& wiersze = zadanie.rows;
  ASSERT_EQ(wiersze.size(), 2);
  EXPECT_EQ(wiersze[0].value("kontrahent").toString(), "Dostawca");
  // An empty text is handed over as a single blank, and the amount column a row does not use as
  // "-".
  EXPECT_EQ(wiersze[0].value("tytulem").toString(), " ");
  EXPECT_EQ(wiersze[0].value("KwotaWyplata").toString(), "30,00");
  EXPECT_EQ(wiersze[0].value("KwotaWplata").toString(), "-");
  EXPECT_EQ(wiersze[0].value("Data").toDate(), QDate(2023, 3, 5));
  EXPECT_EQ(wiersze[1].value("kontrahent").toString(), " ");
  EXPECT_EQ(wiersze[1].value("KwotaWyplata").toString(), "-");
  EXPECT_EQ(wiersze[1].value("KwotaWplata").toString(), "100,00");

  const StatementHeader& n = zadanie.statementHeader;
  // Three rows are ticked, the one without an amount among them, so the header says 3 while 2 rows
  // go to print.
  EXPECT_EQ(n.liczba_pozycji, 3);
  EXPECT_EQ(n.suma_obciazen, "30,00");
  EXPECT_EQ(n.suma_wplywow, "100,00");
  EXPECT_EQ(n.saldo_poczatkowe, "10,00");
  // -1 is the value of this flag when the starting balance is ticked.
  EXPECT_EQ(n.czy_saldo_poczatkowe, -1);
  EXPECT_EQ(n.data_od, k1Marca);
  EXPECT_EQ(n.data_do, k31Marca);
  EXPECT_EQ(n.nazwa, "Firma");
  EXPECT_EQ(n.nazwa_cd, "Kraków Długa 5/3");
  EXPECT_EQ(n.lk + " " + n.nr_banku + " " + n.rachunek, "12 34567890 1111222233334444");

  dialog->cancel();
  EXPECT_TRUE(dialog->zadanie().rows.isEmpty());
}

// The printout lists the ticked rows in date order, debits and credits
// mixed, so that its running balance follows the account; the starting
// balance may be negative, and one that is no amount stops the printing
// with "Złe dane" before the print dialog.
TEST_P(AccountStatementTest, PrintListsTheRowsInDateOrderFromANegativeStartingBalance) {
  const qint32 firma = nasza_firma("Firma", true);
  // Stored as 9, 8 and 7 March, so neither the order of storing nor debits before credits gives
  // the expected sequence of 7, 8 and 9 March.
  przelew(firma, QDate(2023, 3, 9), "30", "Dostawca", "");
  wplyw(firma, QDate(2023, 3, 8), "100,00", "Klient", "Wpłata");
  przelew(firma, QDate(2023, 3, 7), "5", "Sklep", "");
  otworz();
  QTest::mouseClick(okno->openingBalanceBox, Qt::LeftButton);
  okno->SaldoPoczatkowe->clear();
  QTest::keyClicks(okno->SaldoPoczatkowe, "-50");
  opusc(okno->SaldoPoczatkowe);
  EXPECT_EQ(okno->SaldoPoczatkowe->text(), "-50,00");
  // -50,00 + 100,00 - 30,00 - 5,00 = 15,00.
  EXPECT_EQ(okno->Saldo->text(), "15,00");

  QTest::mouseClick(okno->Drukuj, Qt::LeftButton);
  auto* dialog = otwarte_okno<PrintDialog>();
  ASSERT_TRUE(dialog);
  QStringList kolejnosc;
  for (const QSqlRecord& r : dialog->zadanie().rows) kolejnosc << r.value("kontrahent").toString();
  EXPECT_EQ(kolejnosc, QStringList({"Sklep", "Klient", "Dostawca"}));
  EXPECT_EQ(dialog->zadanie().statementHeader.saldo_poczatkowe, "-50,00");
  dialog->cancel();

  // The text is set without a call to opusc(), and the messages are cleared, so the one message
  // counted below belongs to the click on Drukuj.
  okno->SaldoPoczatkowe->setText("1,2,3");
  msgs.shown.clear();
  QTest::mouseClick(okno->Drukuj, Qt::LeftButton);
  ASSERT_EQ(msgs.shown.size(), 1u);
  EXPECT_EQ(msgs.shown[0].title, "Złe dane");
  EXPECT_EQ(msgs.shown[0].text, "Wprowadz prawidłową kwotę w formacie np: 1222,45");
  EXPECT_FALSE(otwarte_okno<PrintDialog>());
}

}  // namespace
