/*
 * Drives the bank transfer screen through its widgets and compares boxes, messages, database rows,
 * print jobs and an export file with what each input should give. A test first stores companies,
 * settings or documents, then opens the window, which the fixture owns, because opening reads the
 * default company, the currency and the start date. Keys, clicks and focus events follow;
 * questions take their answers from msgs.yesNo and input boxes from msgs.texts, both filled
 * beforehand, and whatever was shown is collected in msgs.shown. The stan() state, the ekrany
 * registry and the contractor list opener outlive a single window, so the fixture sets or clears
 * them around the tests.
 */
#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <memory>

#include "auctions/AuctionState.h"
#include "auctions/Registration.h"
#include "bank/BankDocument.h"
#include "bank/BankTransfer.h"
#include "bank/Registration.h"
#include "bank/Currencies.h"
#include "bank/TransferWindow.h"
#include "bank/BankExportDialog.h"
#include "contractors/ContractorRecord.h"
#include "contractors/ContractorListWindow.h"
#include "contractors/Registration.h"
#include "storage/AppState.h"
#include "widgets/FitIndicator.h"
#include "storage/IniFile.h"
#include "widgets/NumberStatusLabel.h"
#include "widgets/ScreenRegistry.h"
#include "formats/VatWhiteList.h"
#include "printing/PrintDialog.h"
#include "printing/PrintJob.h"
#include "tests/bank/DefaultCompany.h"
#include "tests/support/DatabaseRows.h"
#include "tests/support/ProgramFolderFixture.h"
#include "tests/support/WaitFor.h"

namespace {

// The text expected whenever an amount cannot be read as a number, both on leaving the amount box
// and on pressing the print button. It is compared whole, so the wording on the screen and here
// must change together.
const QString kZlyFormat = QStringLiteral("Zły format kwoty - powinien być np. taki: 9999,99");

// Fixture with one window at a time plus builders for the records it reads. Tests reach the
// window's widgets directly, so renaming a member or an object name there breaks them here.
class TransferWindowTest : public ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    // Pins the start date so that date boxes, stored dates and the calendar month do not depend on
    // the day the tests run.
    stan().data_startu = QDate(2024, 3, 15);
  }
  void TearDown() override {
    // The window goes first, while the state, the registry and the database it may still use are
    // in place.
    okno.reset();
    // QPointer entries turn null if deleting one list takes another with it, and deleting null
    // does nothing. The lists are gathered before any is deleted, so the loop never looks at a
    // widget that is already gone.
    QList<QPointer<QWidget>> listy;
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (w->objectName() == QLatin1String("frmPracownikDaneLst")) listy << w;
    }
    qDeleteAll(listy);
    ekrany::wyczysc();
    // One test installs an opener that captures its local vector by reference. Left in place, a
    // later key press would call into a dead stack frame.
    set_contractor_list_opener({});
    ProgramFolderTest::TearDown();
  }

  // Stores the default company and returns its id. Called before otworz() it fills the payer boxes
  // on opening; called later it can only be picked through F3. The house number and the unit are
  // separate here and appear joined as 10/4 in the payer's address line.
  qint32 domyslna_firma() {
    return dodaj_domyslna_firme([](ContractorRecord& k) {
      k.set_nazwa(QStringLiteral("Nasza Firma Sp. z o.o."));
      k.set_kod(QStringLiteral("00-950"));
      k.set_miejscowosc(QStringLiteral("Warszawa"));
      k.set_ulica(QStringLiteral("Marszałkowska"));
      k.set_numerdomu(QStringLiteral("10"));
      k.set_jednostka(QStringLiteral("4"));
      k.set_Lk(QStringLiteral("08"));
      k.set_NrBanku(QStringLiteral("10901014"));
      k.set_rachunek1(QStringLiteral("0000000112233445"));
    });
  }

  // Stores a contractor without making it the default company, and returns its id. There is no
  // unit, so its address line ends in plain 12 with no slash.
  qint32 kontrahent() {
    ContractorRecord k;
    k.set_skrot(QStringLiteral("ABC"));
    k.set_nazwa(QStringLiteral("ABC Handel Jan Kowalski"));
    k.set_kod(QStringLiteral("90-001"));
    k.set_miejscowosc(QStringLiteral("Łódź"));
    k.set_ulica(QStringLiteral("Piotrkowska"));
    k.set_numerdomu(QStringLiteral("12"));
    k.set_Lk(QStringLiteral("30"));
    k.set_NrBanku(QStringLiteral("11402004"));
    k.set_rachunek1(QStringLiteral("0000320201234567"));
    // Saving comes first because the id it returns is needed to name the default account.
    const qint32 id = k.Zapisz_nowego_kontrahenta(ContractorRecord::kKontrach).id1;
    k.ustaw_domyslne_konto(id, ContractorRecord::kKontrach, 0);
    return id;
  }

  // Opens a fresh window and hands out a reference that is valid until okno is reset, replaced or
  // released. Settings and companies that should show from the start must be written before this
  // call.
  TransferWindow& otworz() {
    okno = std::make_unique<TransferWindow>();
    okno->show();
    return *okno;
  }

  // Types into a box as the user does, then leaves it.
  void wpisz(QLineEdit* e, const QString& tekst) {
    e->setFocus();
    // With everything selected the first key replaces the old content. The focus stays in the box,
    // so the checks made on leaving run only when opusc() is called.
    e->selectAll();
    QTest::keyClicks(e, tekst);
  }
  // Delivers the focus-out event straight to the box and returns after it was handled. The focus
  // itself is not moved, so this works without a second widget and whether or not the window is
  // active.
  void opusc(QLineEdit* e) {
    QFocusEvent wyjscie(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(e, &wyjscie);
  }

  // A transfer that passes every check.
  void wypelnij(TransferWindow& w) {
    // Only the recipient, the first title line and the amount are set. The payer stays as the
    // window opened, so without domyslna_firma() its boxes are empty and storing warns about them.
    // The account is split 2 + 8 + 16 digits and its check digits are right; changing any digit
    // makes the account question appear.
    w.recipientNameBoxes[0]->setText(QStringLiteral("Odbiorca"));
    w.recipientNameBoxes[1]->setText(QStringLiteral("Adres odbiorcy"));
    w.recipientAccountHeadBoxes[0]->setText(QStringLiteral("30"));
    w.recipientAccountHeadBoxes[1]->setText(QStringLiteral("11402004"));
    w.recipientAccountBox->setText(QStringLiteral("0000320201234567"));
    w.titleBoxes[0]->setText(QStringLiteral("Faktura 7/2024"));
    // setText() does not run the step of leaving the box, so the amount is given with its two
    // decimals already.
    w.amountBox->setText(QStringLiteral("125,40"));
  }

  // Sole owner of the window. A window that deletes itself on closing must be released from here
  // first, or it would be deleted twice.
  std::unique_ptr<TransferWindow> okno;
};

TEST_F(TransferWindowTest, OpensWithTheDefaultCompanyAsPayerAZeroAmountAndTheStartDate) {
  // Written before the window opens, since the currency is taken from the settings at that time.
  zapisz_ini(QStringLiteral("wydruk"), QStringLiteral("waluta"), QStringLiteral("EUR"), ini());
  const qint32 id = domyslna_firma();
  TransferWindow& w = otworz();

  EXPECT_EQ(w.windowTitle(), "Przelew/Wpłata Bankowa");
  EXPECT_EQ(w.payerNameBoxes[0]->text(), "Nasza Firma Sp. z o.o.");
  // The address carries the postal code whether or not the contractor list
  // was opened before in this run.
  EXPECT_EQ(w.payerNameBoxes[1]->text(), "00-950 Warszawa Marszałkowska 10/4");
  EXPECT_EQ(w.payerAccountHeadBoxes[0]->text(), "08");
  EXPECT_EQ(w.payerAccountHeadBoxes[1]->text(), "10901014");
  EXPECT_EQ(w.payerAccountBox->text(), "0000000112233445");
  EXPECT_EQ(w.payerIdBox->text(), QString::number(id));
  EXPECT_TRUE(w.recipientNameBoxes[0]->text().isEmpty());
  EXPECT_EQ(w.amountBox->text(), "0,00");
  EXPECT_EQ(w.dateBox->text(), "15.03.2024");
  EXPECT_EQ(w.currencyBox->currentText(), "EUR");
  EXPECT_TRUE(w.kindButtons[0]->isChecked());
  EXPECT_TRUE(w.printDateBox->isChecked());  // [wydruk] data=1
  EXPECT_FALSE(w.workingCopyBox->isChecked());
  // While the working copy box is clear, the box for printing as well is disabled and shows the
  // third, partial state. It takes a real yes or no only once a working copy is chosen.
  EXPECT_EQ(w.alsoPrintBox->checkState(), Qt::PartiallyChecked);
  EXPECT_FALSE(w.alsoPrintBox->isEnabled());
  EXPECT_EQ(w.calendar->monthShown(), 3);
  EXPECT_FALSE(w.calendar->isVisible());
  EXPECT_TRUE(w.btnAukcja->isHidden());
  EXPECT_TRUE(msgs.shown.empty());

  // Seventy typed digits exceed the largest limit, 54, so the length left in a box is that box's
  // own limit. Digits are used because name and account boxes alike accept them. The payer's
  // account box is left out: in deposit mode it has to hold longer text.
  const struct {
    QLineEdit* e;
    int limit;
  } limity[] = {{w.recipientNameBoxes[0], 54}, {w.recipientNameBoxes[1], 54}, {w.recipientAccountHeadBoxes[0], 2}, {w.recipientAccountHeadBoxes[1], 8}, {w.recipientAccountBox, 34},
                {w.payerNameBoxes[0], 54}, {w.payerAccountHeadBoxes[0], 2},  {w.payerAccountHeadBoxes[1], 8}, {w.titleBoxes[0], 54}};
  for (const auto& l : limity) {
    SCOPED_TRACE(l.e->objectName().toStdString());
    wpisz(l.e, QString(70, QLatin1Char('7')));
    EXPECT_EQ(l.e->text().size(), l.limit);
  }
  EXPECT_EQ(w.recipientAccountWizardButton->toolTip(), "Kreator rozbicie konta");
  EXPECT_EQ(w.payerAccountWizardButton->toolTip(), "Kreator - rozbicie konta");
  EXPECT_EQ(w.restoreRecipientButton->toolTip(), "przywróć ostatniego");
  EXPECT_EQ(w.workingCopyBox->toolTip(), "Zaznacz tą opcję jeśli  chcesz zapisać dokument bez wydruku");
  EXPECT_EQ(w.swapButton->toolTip(), "Zamien konta");
}

TEST_F(TransferWindowTest, F2AndF3PickTheRecipientAndThePayerFromTheContractorList) {
  zarejestruj_ekrany_kontrahenci();
  const qint32 odbiorca = kontrahent();
  TransferWindow& w = otworz();

  // Finds the contractor list on the screen, or null. Hidden lists are skipped because a used one
  // may still exist among the top-level widgets.
  const auto otwarta = [] {
    ContractorListWindow* lista = nullptr;
    for (QWidget* t : QApplication::topLevelWidgets()) {
      if (auto* l = qobject_cast<ContractorListWindow*>(t); l && l->isVisible()) lista = l;
    }
    return lista;
  };
  // Presses the list's "uzyj" action as a user would, which needs it visible and enabled. A failed
  // assertion leaves only this lambda, so the test itself goes on to the box checks.
  const auto uzyj = [&otwarta] {
    QWidget* lista = otwarta();
    EXPECT_TRUE(lista);
    if (!lista) return;
    QAction* a = lista->findChild<QAction*>(QStringLiteral("uzyj"));
    ASSERT_TRUE(a && a->isVisible() && a->isEnabled());
    a->trigger();
  };

  // The key is sent to a title box, which has nothing to do with contractors, to show that the
  // shortcut works from anywhere on the form.
  QTest::keyClick(w.titleBoxes[0], Qt::Key_F2);
  ASSERT_TRUE(otwarta());
  EXPECT_EQ(otwarta()->purpose(), ContractorPurpose::Recipient);
  uzyj();
  EXPECT_EQ(w.recipientNameBoxes[0]->text(), "ABC Handel Jan Kowalski");
  EXPECT_EQ(w.recipientNameBoxes[1]->text(), "90-001 Łódź Piotrkowska 12");
  EXPECT_EQ(w.recipientAccountHeadBoxes[0]->text(), "30");
  EXPECT_EQ(w.recipientAccountHeadBoxes[1]->text(), "11402004");
  EXPECT_EQ(w.recipientAccountBox->text(), "0000320201234567");
  EXPECT_EQ(w.recipientIdBox->text(), QString::number(odbiorca));

  // The company is stored only now, after the window opened without one. The payer values checked
  // below can therefore come only from the F3 choice.
  const qint32 firma = domyslna_firma();
  QTest::keyClick(w.titleBoxes[0], Qt::Key_F3);
  ASSERT_TRUE(otwarta());
  EXPECT_EQ(otwarta()->purpose(), ContractorPurpose::OwnCompany);
  uzyj();
  EXPECT_EQ(w.payerNameBoxes[0]->text(), "Nasza Firma Sp. z o.o.");
  EXPECT_EQ(w.payerNameBoxes[1]->text(), "00-950 Warszawa Marszałkowska 10/4");
  EXPECT_EQ(w.payerAccountBox->text(), "0000000112233445");
  EXPECT_EQ(w.payerIdBox->text(), QString::number(firma));
  // The recipient stays.
  EXPECT_EQ(w.recipientNameBoxes[0]->text(), "ABC Handel Jan Kowalski");
}

TEST_F(TransferWindowTest, APayerWithTheAuctionMarkPutsTheNickIntoTheSecondTitleLine) {
  TransferWindow& w = otworz();
  // The contractor is handed straight to przypisz_odbiorce(), without a list, because only the
  // spreading of its fields over the boxes matters here.
  Contractor k;
  k.nazwa = QStringLiteral("Kupujący");
  // With aukcja set, the nick is read from numerdomu, not from nazwa: "kupiec77" gives the title
  // line "Nick:kupiec77".
  k.numerdomu = QStringLiteral("kupiec77");
  k.aukcja = 1;
  w.przypisz_odbiorce(ContractorPurpose::OwnCompany, k);
  EXPECT_EQ(w.titleBoxes[1]->text(), "Nick:kupiec77");
  // Other purposes change nothing.
  k.nazwa = QStringLiteral("Inny");
  // The name is changed before this call so that a write to either side would be seen. The purpose
  // is neither recipient nor own company, so both name boxes must stay as they were.
  w.przypisz_odbiorce(ContractorPurpose::IncomingPaymentPayer, k);
  EXPECT_EQ(w.payerNameBoxes[0]->text(), "Kupujący");
  EXPECT_TRUE(w.recipientNameBoxes[0]->text().isEmpty());
}

TEST_F(TransferWindowTest, TheDocumentKeepsItsContractorIdsUpToDate) {
  TransferWindow& w = otworz();
  std::vector<ContractorPurpose> otwarte;
  // Stands in for the contractor list: it notes the purpose and calls back at once with a
  // contractor, then returns nothing. The choice thus reaches the window through the callback
  // alone. Recipient gets 41 and the other purpose 42, so ids put on the wrong side would show.
  set_contractor_list_opener([&otwarte](ContractorPurpose cel, bool, ContractorChosen wybrany) {
    otwarte.push_back(cel);
    Contractor k;
    k.id1 = cel == ContractorPurpose::Recipient ? 41 : 42;
    k.nazwa = QStringLiteral("Wybrany");
    wybrany(k);
    return std::optional<Contractor>();
  });
  // A document naming contractor 99, as one the register reopened.
  w.recipientIdBox->setText(QStringLiteral("99"));
  QTest::keyClick(w.titleBoxes[0], Qt::Key_F2);
  // The id box drives the document: 99 is replaced by 41, while the payer's box, still empty,
  // reads as 0. The next key changes the payer to 42 and must leave 41 alone.
  EXPECT_EQ(dokument_z_pol(w.pola()).id_kontrah, 41);
  EXPECT_EQ(dokument_z_pol(w.pola()).id_my, 0);
  QTest::keyClick(w.titleBoxes[0], Qt::Key_F3);
  EXPECT_EQ(dokument_z_pol(w.pola()).id_my, 42);
  EXPECT_EQ(dokument_z_pol(w.pola()).id_kontrah, 41);
  EXPECT_EQ(otwarte, (std::vector<ContractorPurpose>{ContractorPurpose::Recipient, ContractorPurpose::OwnCompany}));

  // A new transfer names no contractor yet: the chosen one is the screen's
  // own, and the document it builds names it.
  w.recipientIdBox->clear();
  QTest::keyClick(w.titleBoxes[0], Qt::Key_F2);
  EXPECT_EQ(w.recipientIdBox->text(), "41");
  EXPECT_EQ(dokument_z_pol(w.pola()).id_kontrah, 41);
}

TEST_F(TransferWindowTest, TheAmountBoxFiltersKeysAndNormalisesOnLeaving) {
  TransferWindow& w = otworz();
  // Each row gives the keys, the text while typing, the text after leaving and whether a message
  // comes. For "1234.5" the dot turns into a comma as it is typed and leaving pads to 1234,50.
  // Letters and a second comma are dropped key by key, so "1,2,3" shows 1,23. An empty box becomes
  // 0,00, the one case here that also warns.
  const struct {
    const char* wpisane;
    const char* widac;
    const char* po_wyjsciu;
    bool komunikat;
  } przypadki[] = {
      {"1234.5", "1234,5", "1234,50", false}, {"7", "7", "7,00", false},
      {"12a3b", "123", "123,00", false},      {"", "", "0,00", true},
      {"1,2,3", "1,23", "1,23", false},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.wpisane);
    // Earlier rows' messages are dropped so that each row is judged by its own.
    msgs.shown.clear();
    w.amountBox->setFocus();
    // Cleared directly rather than by typing, so that the row with no keys really leaves an empty
    // box behind.
    w.amountBox->clear();
    QTest::keyClicks(w.amountBox, QString::fromUtf8(p.wpisane));
    EXPECT_EQ(w.amountBox->text(), QString::fromUtf8(p.widac));
    opusc(w.amountBox);
    EXPECT_EQ(w.amountBox->text(), QString::fromUtf8(p.po_wyjsciu));
    EXPECT_EQ(msgs.texts_shown(), p.komunikat ? QStringList{kZlyFormat} : QStringList{});
  }
}

// An amount never changes without a word: a negative one or one longer than
// the form's twelve amount cells is refused with a message and stays as
// typed; nothing is cut while typing.
TEST_F(TransferWindowTest, AnAmountTheFormCannotTakeIsRefusedWithAMessageAndKeptAsTyped) {
  TransferWindow& w = otworz();
  // The comma takes a cell too. 123456789,99 is 9 + 1 + 2 = 12 characters and just fits, while
  // 1234567890,5 has 12 as typed but 13 once written as 1234567890,50, so it is refused. The
  // length is thus judged on the amount with two decimals, not on the typed text. -500 would fit
  // and is refused for its sign.
  const struct {
    const char* wpisane;
    const char* po_wyjsciu;
    QStringList komunikaty;
  } przypadki[] = {
      {"-500", "-500", {"Kwota nie może być ujemna."}},
      {"1234567890,5",
       "1234567890,5",
       {"Kwota 1234567890,50 nie mieści się w 12 kratkach pola kwoty formularza."}},
      {"777777777777777",
       "777777777777777",
       {"Kwota 777777777777777,00 nie mieści się w 12 kratkach pola kwoty formularza."}},
      {"123456789,99", "123456789,99", {}},
      {"99999999999999999999",
       "99999999999999999999",
       {"Kwota 99999999999999999999 nie mieści się w 12 kratkach pola kwoty formularza."}},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.wpisane);
    msgs.shown.clear();
    wpisz(w.amountBox, QString::fromLatin1(p.wpisane));
    // Checked before leaving: every key must have arrived, which rules out a length limit on the
    // box itself.
    EXPECT_EQ(w.amountBox->text(), QString::fromLatin1(p.wpisane));
    opusc(w.amountBox);
    EXPECT_EQ(w.amountBox->text(), QString::fromLatin1(p.po_wyjsciu));
    EXPECT_EQ(msgs.texts_shown(), p.komunikaty);
  }
}

TEST_F(TransferWindowTest, PastedTextMeetsTheRulesOfTypedText) {
  TransferWindow& w = otworz();
  // A paste is taken or refused as a whole, unlike keys: typing 12a would leave 12, but pasting it
  // changes nothing. Surrounding spaces are trimmed and a dot becomes a comma, so " 1.5 " gives
  // 1,5.
  const struct {
    const char* wklejone;
    const char* widac;
  } przypadki[] = {{"12,5,0", "7"}, {"12a", "7"}, {" 1.5 ", "1,5"}, {"1250,40", "1250,40"}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.wklejone);
    // A known 7 is put in and selected. A refused paste leaves the 7, an accepted one replaces it,
    // so the two outcomes cannot be confused.
    w.amountBox->setText(QStringLiteral("7"));
    w.amountBox->selectAll();
    QApplication::clipboard()->setText(QString::fromLatin1(p.wklejone));
    w.amountBox->paste();
    EXPECT_EQ(w.amountBox->text(), QString::fromLatin1(p.widac));
  }
  // A second comma is refused as it is typed.
  wpisz(w.amountBox, QStringLiteral("1,2,5"));
  EXPECT_EQ(w.amountBox->text(), "1,25");
}

TEST_F(TransferWindowTest, AnEmptyDocumentOrARefusedAmountNeverReachesThePrintDialog) {
  // Looks for a visible print dialog only; hidden ones left from other tests do not count.
  const auto dialog_otwarty = [] {
    for (QWidget* d : QApplication::topLevelWidgets()) {
      if (qobject_cast<PrintDialog*>(d) && d->isVisible()) return true;
    }
    return false;
  };
  // No company or recipient is stored and the amount is 0,00, which is what printing treats as an
  // empty document.
  TransferWindow& w = otworz();
  w.printButton->click();
  EXPECT_EQ(msgs.texts_shown(), QStringList{"Dokument jest pusty: wpisz odbiorcę i kwotę."});
  EXPECT_FALSE(dialog_otwarty());

  wypelnij(w);
  // setText() skips the check made on leaving the box, so the refusal must come from the print
  // button's own check.
  w.amountBox->setText(QStringLiteral("-5"));
  msgs.shown.clear();
  w.printButton->click();
  EXPECT_EQ(msgs.texts_shown(), QStringList{"Kwota nie może być ujemna."});
  EXPECT_FALSE(dialog_otwarty());
  // After a refusal the window must still take input, so that the user can correct the amount.
  EXPECT_TRUE(w.isEnabled());
}

// The currency on the form is one of the currency list: a typed symbol the
// list does not know is refused when printing, storing, as a template and
// for the bank file, and nothing is stored; one of the list goes on.
TEST_F(TransferWindowTest, ACurrencyOutsideTheListIsRefused) {
  TransferWindow& w = otworz();
  wypelnij(w);
  // Runs one command and expects exactly one message, the refusal. The message quotes the symbol
  // trimmed but in the case it was typed, so " abc " is reported as abc. The size assertion guards
  // the [0] below it and leaves only the lambda when it fails.
  const auto odmowa = [&](const char* opis, QAbstractButton* polecenie) {
    msgs.shown.clear();
    polecenie->click();
    ASSERT_EQ(msgs.shown.size(), 1u) << opis;
    EXPECT_EQ(msgs.shown[0].text,
              QStringLiteral("Waluty „%1” nie ma na liście walut. Wybierz walutę z listy; nową dopisuje się w "
                             "oknie „Waluty”.")
                  .arg(w.currencyBox->currentText().trimmed()))
        << opis;
    EXPECT_EQ(msgs.shown[0].title, "Złe dane") << opis;
  };
  for (const char* waluta : {"ABC", " abc "}) {
    w.currencyBox->setEditText(QString::fromLatin1(waluta));
    odmowa("Drukuj", w.printButton);
    // With the working copy box set, the same button stores instead of printing. It is cleared
    // again so that the next symbol starts with printing.
    w.workingCopyBox->setChecked(true);
    odmowa("Do Bufora", w.printButton);
    w.workingCopyBox->setChecked(false);
    odmowa("Do cyklicznych", w.btnDoCyklicznych);
    odmowa("Eksport", w.btnEksport);
  }
  // Documents and templates live in two tables; a sum of 0 shows that neither got a row.
  EXPECT_EQ(db_count(QStringLiteral("kartoteka")) + db_count(QStringLiteral("kartotekacykl")), 0);

  // The lookup ignores case, so eur counts as EUR, and an empty symbol is accepted too.
  for (const char* waluta : {"EUR", "eur", "PLN", ""}) EXPECT_TRUE(waluta_na_liscie(QString::fromLatin1(waluta))) << waluta;
  EXPECT_FALSE(waluta_na_liscie(QStringLiteral("ZŁOTY")));
  w.currencyBox->setEditText(QStringLiteral("EUR"));
  w.workingCopyBox->setChecked(true);
  w.alsoPrintBox->setCheckState(Qt::Unchecked);
  msgs.shown.clear();
  w.printButton->click();
  ASSERT_FALSE(msgs.shown.empty());
  // The payer is empty here, so a warning about missing fields comes before this message. That is
  // why the last message is checked and not the number of them.
  EXPECT_EQ(msgs.shown.back().text, "Przelew został zapisany do bufora bez wydruku");
  EXPECT_EQ(db_count(QStringLiteral("kartoteka")), 1);
}

// An overprint in cells fills the blank's 27 cells of a row: the screen
// shows while typing how much of each box fits and asks before a print
// would cut a box. Other layouts draw a longer text smaller and say nothing.
TEST_F(TransferWindowTest, TheBoxesShowWhatFitsTheirRowAndPrintingAsksBeforeCutting) {
  // The limit of 27 cells applies only with both this setting and DrukujWKratkach on. Both are set
  // before the window opens so that the indicators start out visible.
  zapisz_ini(QStringLiteral("wydruk_nadruk"), QStringLiteral("wn"), QStringLiteral("1"), ini());
  stan().DrukujWKratkach = 1;
  TransferWindow& w = otworz();
  wypelnij(w);
  FitIndicator* odbiorca = w.miejsce[0];
  EXPECT_FALSE(odbiorca->isHidden());
  // "Odbiorca" has 8 letters, hence 8/27.
  EXPECT_EQ(odbiorca->text(), "8/27");
  // 35 letters lie between the two limits: the box takes up to 54, the printed row only 27. The
  // text is therefore kept whole and merely marked as too long.
  wpisz(w.recipientNameBoxes[0], QString(35, QLatin1Char('A')));
  EXPECT_EQ(odbiorca->text(), "35/27");
  EXPECT_TRUE(odbiorca->za_dlugi());

  // Answers the question about cutting with "Nie", which has to stop before any print dialog
  // appears.
  msgs.yesNo = {false};
  w.printButton->click();
  ASSERT_FALSE(msgs.shown.empty());
  EXPECT_TRUE(msgs.shown.back().text.contains("Nazwa odbiorcy\n")) << msgs.shown.back().text.toStdString();
  for (QWidget* d : QApplication::topLevelWidgets())
    EXPECT_FALSE(qobject_cast<PrintDialog*>(d) && d->isVisible());
  EXPECT_TRUE(w.isEnabled());

  stan().DrukujWKratkach = 0;
  // The state was changed directly, so the indicator is asked to look again. With cells off it
  // hides and no longer calls the same 35 letters too long.
  odbiorca->odswiez();
  EXPECT_TRUE(odbiorca->isHidden());
  EXPECT_FALSE(odbiorca->za_dlugi());
}

// The payer's account box has two uses: an account number in transfer mode, the amount in words in
// deposit mode. The window has to keep the account aside, since the words overwrite it in the box.
TEST_F(TransferWindowTest, DepositModeShowsTheAmountInWordsAndTransferModeGivesThePayerAccountBack) {
  domyslna_firma();
  TransferWindow& w = otworz();

  w.kindButtons[1]->click();
  EXPECT_EQ(w.tryb_wplaty(), PaymentMode::Deposit);
  EXPECT_TRUE(w.payerAccountBox->isReadOnly());
  // Words are the first three letters of each digit's name with a star, then the hundredths: 0,00
  // gives "zer* 00/100".
  EXPECT_EQ(w.payerAccountBox->text(), "zer* 00/100");
  wpisz(w.amountBox, QStringLiteral("1500"));
  // While typing, 1500 has no decimals yet and two spaces stand before 00/100. Leaving the box
  // makes it 1500,00 and the text is rebuilt with one space.
  EXPECT_EQ(w.payerAccountBox->text(), "jed*pie*zer*zer*  00/100");
  opusc(w.amountBox);
  EXPECT_EQ(w.amountBox->text(), "1500,00");
  EXPECT_EQ(w.payerAccountBox->text(), "jed*pie*zer*zer* 00/100");

  // A long amount in words is not cut to the account's 34 characters.
  wpisz(w.amountBox, QStringLiteral("12345678,9"));
  opusc(w.amountBox);
  // Eight digits take 8 × 4 = 32 characters, and the space with 90/100 adds 7, so the text has 39.
  // The limit of 34 for an account must therefore be lifted in deposit mode, or the end would be
  // lost.
  EXPECT_EQ(w.payerAccountBox->text(), "jed*dwa*trz*czt*pie*sze*sie*osi* 90/100");

  w.kindButtons[0]->click();
  EXPECT_EQ(w.tryb_wplaty(), PaymentMode::Transfer);
  EXPECT_FALSE(w.payerAccountBox->isReadOnly());
  EXPECT_EQ(w.payerAccountBox->text(), "0000000112233445");
}

// With no payer there is no account to give back, so the words must be removed rather than left
// standing where an account number belongs.
TEST_F(TransferWindowTest, WithoutAPickedPayerTheAccountBoxIsEmptyBackInTransferMode) {
  TransferWindow& w = otworz();
  w.kindButtons[1]->click();
  EXPECT_FALSE(w.payerAccountBox->text().isEmpty());
  w.kindButtons[0]->click();
  EXPECT_TRUE(w.payerAccountBox->text().isEmpty());
}

TEST_F(TransferWindowTest, AWorkingCopyIsStoredWithoutPrintingEvenWithAFiveCharacterBank) {
  const qint32 firma = domyslna_firma();
  TransferWindow& w = otworz();
  wypelnij(w);
  // Five characters instead of eight do not make a whole account. Storing must keep them as typed
  // and ask nothing about check digits.
  w.recipientAccountHeadBoxes[1]->setText(QStringLiteral("11402"));
  w.recipientIdBox->setText(QStringLiteral("42"));
  // click() is used so that the reaction to the user's choice runs: the second box becomes enabled
  // and starts checked.
  w.workingCopyBox->click();
  EXPECT_TRUE(w.alsoPrintBox->isEnabled());
  EXPECT_EQ(w.alsoPrintBox->checkState(), Qt::Checked);
  w.alsoPrintBox->click();
  EXPECT_EQ(w.alsoPrintBox->checkState(), Qt::Unchecked);
  // The user's clicks never reach the greyed third state.
  for (const Qt::CheckState oczekiwany : {Qt::Checked, Qt::Unchecked, Qt::Checked, Qt::Unchecked}) {
    // The sequence begins from unchecked and ends there, which the store below relies on: with the
    // box checked the button would go on to print.
    w.alsoPrintBox->click();
    EXPECT_EQ(w.alsoPrintBox->checkState(), oczekiwany);
  }

  w.printButton->click();

  // The one message also shows that neither a missing-field warning nor an account question came
  // up.
  EXPECT_EQ(msgs.texts_shown(), QStringList{"Przelew został zapisany do bufora bez wydruku"});
  ASSERT_EQ(db_count(QStringLiteral("kartoteka")), 1);
  const QVariantMap r = db_row(QStringLiteral("SELECT * FROM kartoteka"));
  EXPECT_EQ(r.value("bufor").toInt(), 1);
  EXPECT_EQ(r.value("dost_nazwa").toString(), "Odbiorca");
  EXPECT_EQ(r.value("dost_bank").toString(), "11402");
  EXPECT_EQ(r.value("dost_konto").toString(), "0000320201234567");
  EXPECT_EQ(r.value("my_nazwa").toString(), "Nasza Firma Sp. z o.o.");
  EXPECT_EQ(r.value("my_lk").toString(), "08");
  EXPECT_EQ(r.value("kwota").toString(), "125,40");
  EXPECT_EQ(r.value("tytulem").toString(), "Faktura 7/2024");
  // An empty second title line is stored as NULL, not as an empty text.
  EXPECT_TRUE(r.value("tytulemcd").isNull());
  // The table holds the date in ISO order, while the date box shows day.month.year.
  EXPECT_EQ(r.value("data").toString(), "2024-03-15");
  EXPECT_EQ(r.value("id_kontrah").toInt(), 42);
  EXPECT_EQ(r.value("id_my").toInt(), firma);
  EXPECT_TRUE(w.isEnabled());

  // Clearing "Użyj bufora" greys "...i drukuj" again.
  w.workingCopyBox->click();
  EXPECT_EQ(w.alsoPrintBox->checkState(), Qt::PartiallyChecked);
  EXPECT_FALSE(w.alsoPrintBox->isEnabled());
}

TEST_F(TransferWindowTest, AWrongAccountIsMarkedAtOnceAndPrintingOrStoringAsks) {
  domyslna_firma();
  TransferWindow& w = otworz();
  wypelnij(w);
  // Index 0 is the recipient's account label, index 1 the payer's. Both start without an error, so
  // the one seen below comes from the changed digit.
  EXPECT_FALSE(w.stanKonta[0]->blad());
  EXPECT_FALSE(w.stanKonta[1]->blad());
  // One digit typed wrong: the label says so at once, the box keeps the key.
  wpisz(w.recipientAccountBox, QStringLiteral("0000320201234568"));
  EXPECT_EQ(w.recipientAccountBox->text(), "0000320201234568");
  EXPECT_TRUE(w.stanKonta[0]->blad());
  EXPECT_EQ(w.stanKonta[0]->text(), "błędne cyfry kontrolne");
  // Both questions share this beginning and differ in the verb at the end. The number is put
  // together from its three boxes and shown as two digits followed by groups of four.
  const QString pytanie = QStringLiteral("Numer rachunku 30 1140 2004 0000 3202 0123 4568 jest błędny. ");

  // "Nie" to printing: no print dialog, nothing stored, the screen as it was.
  msgs.yesNo = {false};
  w.printButton->click();
  EXPECT_EQ(msgs.texts_shown(), QStringList{pytanie + "Drukować mimo to?"});
  for (QWidget* okno : QApplication::topLevelWidgets()) {
    EXPECT_FALSE(qobject_cast<PrintDialog*>(okno) && okno->isVisible());
  }
  EXPECT_TRUE(w.isEnabled());
  EXPECT_EQ(db_count(QStringLiteral("kartoteka")), 0);

  // Storing without printing asks the same; "Tak" stores.
  w.workingCopyBox->click();
  w.alsoPrintBox->click();
  msgs.shown.clear();
  // Answers are used in order: the first press is told "Nie" and stores nothing, the second "Tak"
  // and stores. The question comes at each press; an earlier answer is not remembered.
  msgs.yesNo = {false, true};
  w.printButton->click();
  EXPECT_EQ(db_count(QStringLiteral("kartoteka")), 0);
  w.printButton->click();
  EXPECT_EQ(msgs.texts_shown(), (QStringList{pytanie + "Zapisać mimo to?", pytanie + "Zapisać mimo to?",
                                             "Przelew został zapisany do bufora bez wydruku"}));
  EXPECT_EQ(db_count(QStringLiteral("kartoteka")), 1);

  // In deposit mode the payer's box holds words: it is neither marked nor asked about.
  w.kindButtons[1]->click();
  EXPECT_TRUE(w.stanKonta[1]->isHidden());
}

TEST_F(TransferWindowTest, MissingFieldsAreWarnedAboutInOneBoxAndTheStoreGoesOn) {
  TransferWindow& w = otworz();
  // The amount is put in without leaving the box. The button brings it to two decimals itself, so
  // 5 is stored as 5,00.
  w.amountBox->setText(QStringLiteral("5"));
  w.workingCopyBox->click();
  w.alsoPrintBox->click();

  w.printButton->click();

  // The warning comes first and the confirmation second: missing names, addresses and accounts are
  // gathered into one message and do not stop the store.
  ASSERT_EQ(msgs.shown.size(), 2u);
  EXPECT_EQ(msgs.shown[0].title, "Złe dane");
  EXPECT_EQ(msgs.shown[0].text,
            "Brak Nazwy Wystawiającego\nBrak Adresu Wystawiającego\nBrak Konta Wystawiającego\n"
            "Brak Nazwy Odbiorcy\nBrak Adresu Odbiorcy\nBrak Konta Odbiorcy");
  const QVariantMap r = db_row(QStringLiteral("SELECT * FROM kartoteka"));
  EXPECT_EQ(r.value("kwota").toString(), "5,00");
  EXPECT_EQ(r.value("id_kontrah").toInt(), 0);
  // Storing also writes the empty ids back to the boxes as 0, the same value the row gets.
  EXPECT_EQ(w.recipientIdBox->text(), "0");
  EXPECT_EQ(w.payerIdBox->text(), "0");
}

TEST_F(TransferWindowTest, AnAmountThatIsNoNumberStopsDrukuj) {
  TransferWindow& w = otworz();
  wypelnij(w);
  w.workingCopyBox->click();
  w.alsoPrintBox->click();
  // Typing could not produce two commas, since the key filter drops the second. setText() goes
  // past the filter and reaches the check made by the button.
  w.amountBox->setText(QStringLiteral("12,,5"));
  w.printButton->click();
  EXPECT_EQ(msgs.texts_shown(), QStringList{kZlyFormat});
  EXPECT_EQ(db_count(QStringLiteral("kartoteka")), 0);
}

TEST_F(TransferWindowTest, AFailingStoreShowsTheErrorAndKeepsTheScreen) {
  domyslna_firma();
  TransferWindow& w = otworz();
  wypelnij(w);
  w.workingCopyBox->click();
  w.alsoPrintBox->click();
  // Dropping the table after the window has opened makes just the insert fail, with a filled form
  // on the screen.
  stan().baza_danych.exec(QStringLiteral("DROP TABLE kartoteka"));

  w.printButton->click();

  ASSERT_EQ(msgs.shown.size(), 1u);
  EXPECT_TRUE(msgs.shown[0].text.startsWith("wystąpił następujący błąd: Numer: "));
  // The text between the fixed start and end depends on the database driver, so only the two ends
  // are compared. The end names where the error arose.
  EXPECT_TRUE(msgs.shown[0].text.endsWith("; Klasa: frmWystawNC;Funkcja:Command3_Click"));
  // The entries must outlast the failure so that the user can try again without retyping.
  EXPECT_EQ(w.recipientNameBoxes[0]->text(), "Odbiorca");
  EXPECT_EQ(w.amountBox->text(), "125,40");
  EXPECT_TRUE(w.isEnabled());
}

TEST_F(TransferWindowTest, DoCyklSaysTheTemplateWasStoredOnlyWhenItWas) {
  TransferWindow& w = otworz();
  wypelnij(w);
  stan().baza_danych.exec(QStringLiteral("DROP TABLE kartotekacykl"));
  w.btnDoCyklicznych->click();
  // Exactly one message, the error. A confirmation shown in spite of the failed insert would make
  // two.
  ASSERT_EQ(msgs.shown.size(), 1u);
  EXPECT_TRUE(msgs.shown[0].text.endsWith(";Funkcja:zapisz_kartoteka_cykl"));
}

TEST_F(TransferWindowTest, DoCyklRightAfterOpeningStoresAZeroTemplate) {
  TransferWindow& w = otworz();
  w.workingCopyBox->click();  // a template is never a working copy
  w.btnDoCyklicznych->click();

  // A template may be stored with an amount of zero and no names. None of the warnings given when
  // a transfer is stored appear here.
  EXPECT_EQ(msgs.texts_shown(), QStringList{"Przelew został zapisany do dokumentów cyklicznych"});
  const QVariantMap r = db_row(QStringLiteral("SELECT * FROM kartotekacykl"));
  EXPECT_EQ(r.value("kwota").toString(), "0,00");
  EXPECT_EQ(r.value("bufor").toInt(), 0);
  EXPECT_EQ(r.value("data").toString(), "2024-03-15");
  EXPECT_EQ(db_count(QStringLiteral("kartoteka")), 0);
}

TEST_F(TransferWindowTest, SwappingTwiceBringsBothSidesBack) {
  domyslna_firma();
  TransferWindow& w = otworz();
  wypelnij(w);
  // An id unlike the company's is needed to see that the ids change sides together with the names
  // and accounts.
  w.recipientIdBox->setText(QStringLiteral("9"));
  // A copy of all fields taken before anything is swapped; both later states are measured against
  // it.
  const TransferFields przed = w.pola();

  msgs.yesNo = {false};
  w.swapButton->click();
  // The first answer is "Nie", so the recipient must be unchanged before the real swap is tried.
  EXPECT_EQ(w.recipientNameBoxes[0]->text(), przed.dost_nazwa);
  ASSERT_EQ(msgs.shown.size(), 1u);
  EXPECT_EQ(msgs.shown[0].text, "Czy chcesz zamienić konta ?");
  EXPECT_EQ(msgs.shown[0].title, "zamiana kont");

  msgs.yesNo = {true};
  w.swapButton->click();
  const TransferFields po = w.pola();
  EXPECT_EQ(po.dost_nazwa, przed.my_nazwa);
  EXPECT_EQ(po.my_nazwa, przed.dost_nazwa);
  EXPECT_EQ(po.dost_adres, przed.my_adres);
  EXPECT_EQ(po.dost_lk, przed.my_lk);
  EXPECT_EQ(po.my_bank, przed.dost_bank);
  EXPECT_EQ(po.dost_konto, przed.my_konto);
  // The recipient's 9 is now the payer's id and the company's id the recipient's. If the ids
  // stayed behind, the document would name the wrong contractors.
  EXPECT_EQ(po.id_my, "9");
  EXPECT_EQ(po.id_kontrah, przed.id_my);

  msgs.yesNo = {true};
  w.swapButton->click();
  const TransferFields znow = w.pola();
  // Pointers to members let one loop compare all twelve fields of the two sides. A field added to
  // either side has to be added here to be covered.
  for (const auto pole :
       {&TransferFields::dost_nazwa, &TransferFields::dost_adres, &TransferFields::dost_lk,
        &TransferFields::dost_bank, &TransferFields::dost_konto, &TransferFields::id_kontrah,
        &TransferFields::my_nazwa, &TransferFields::my_adres, &TransferFields::my_lk,
        &TransferFields::my_bank, &TransferFields::my_konto, &TransferFields::id_my}) {
    EXPECT_EQ(znow.*pole, przed.*pole);
  }
}

TEST_F(TransferWindowTest, AReopenedDocumentKeepsTheStartDateTheCurrencyAndTheMode) {
  BankTransfer d;
  d.my_nazwa = QStringLiteral("Płatnik");
  d.my_adres = QStringLiteral("Adres płatnika");
  d.my_lk = QStringLiteral("11");
  d.my_bank = QStringLiteral("22222222");
  d.my_konto = QStringLiteral("3333333333333333");
  d.dost_nazwa = QStringLiteral("Odbiorca zapisany");
  d.dost_adres = QStringLiteral("Adres");
  d.dost_lk = QStringLiteral("44");
  d.dost_bank = QStringLiteral("55555555");
  d.dost_konto = QStringLiteral("6666666666666666");
  d.tytulem = QStringLiteral("Czynsz");
  d.tytulemcd = QStringLiteral("marzec");
  d.kwota = QStringLiteral("999,99");
  d.id_kontrah = 5;
  d.id_my = 6;
  // Differs from the pinned start date on purpose. The form shows the start date after reopening,
  // so the stored date is not taken over.
  d.data = QDate(2023, 1, 2);
  BankDocument().zapisz_kartoteka(d);
  const qint32 nr = db_row(QStringLiteral("SELECT nr_id FROM kartoteka")).value("nr_id").toInt();

  // The same record is reused with only the title changed, which is enough to tell the template
  // from the document later.
  d.tytulem = QStringLiteral("Szablon");
  BankDocument().zapisz_kartoteka_cykl(d);
  const qint32 szablon = db_row(QStringLiteral("SELECT nr_id FROM kartotekacykl")).value("nr_id").toInt();

  zarejestruj_ekrany_bank();
  TransferWindow& w = otworz();
  // Mode and currency are changed away from their opening values first; that they are still there
  // after reopening shows the document does not reset them.
  w.kindButtons[1]->click();
  w.currencyBox->setEditText(QStringLiteral("USD"));
  // The register reopens it in the screen that is open already.
  EXPECT_EQ(ekrany::otworz_dokument(0, nr, false), &w);

  const TransferFields p = w.pola();
  EXPECT_EQ(p.my_nazwa, "Płatnik");
  EXPECT_EQ(p.my_adres, "Adres płatnika");
  EXPECT_EQ(p.my_lk, "11");
  EXPECT_EQ(p.my_bank, "22222222");
  // In deposit mode the box shows words, yet pola() has to give the account itself. Otherwise a
  // document stored in this mode would lose the payer's account.
  EXPECT_EQ(p.my_konto, "3333333333333333");
  EXPECT_EQ(p.dost_nazwa, "Odbiorca zapisany");
  EXPECT_EQ(p.dost_lk, "44");
  EXPECT_EQ(p.dost_bank, "55555555");
  EXPECT_EQ(p.dost_konto, "6666666666666666");
  EXPECT_EQ(p.tytulem, "Czynsz");
  EXPECT_EQ(p.tytulemcd, "marzec");
  EXPECT_EQ(p.kwota, "999,99");
  EXPECT_EQ(p.id_kontrah, "5");
  EXPECT_EQ(p.id_my, "6");
  EXPECT_EQ(p.data, "15.03.2024");
  EXPECT_EQ(p.waluta, "USD");
  EXPECT_TRUE(w.kindButtons[1]->isChecked());

  // And the cyclic documents window a template.
  ekrany::otworz_dokument(0, szablon, true);
  EXPECT_EQ(w.titleBoxes[0]->text(), "Szablon");
}

TEST_F(TransferWindowTest, TheClearedRecipientComesBackWithPrzywrocOstatniego) {
  TransferWindow& w = otworz();
  w.restoreRecipientButton->click();  // nothing remembered: empty boxes
  EXPECT_TRUE(w.recipientNameBoxes[0]->text().isEmpty());

  wypelnij(w);
  w.recipientIdBox->setText(QStringLiteral("3"));
  // The clearing also remembers what it clears, the id included. The titles do not belong to the
  // recipient and stay.
  w.czysc_kontrahenta();
  for (QLineEdit* e : {w.recipientNameBoxes[0], w.recipientNameBoxes[1], w.recipientAccountHeadBoxes[0], w.recipientAccountHeadBoxes[1], w.recipientAccountBox, w.recipientIdBox}) {
    EXPECT_TRUE(e->text().isEmpty()) << e->objectName().toStdString();
  }
  EXPECT_EQ(w.titleBoxes[0]->text(), "Faktura 7/2024");

  w.restoreRecipientButton->click();
  EXPECT_EQ(w.recipientNameBoxes[0]->text(), "Odbiorca");
  EXPECT_EQ(w.recipientNameBoxes[1]->text(), "Adres odbiorcy");
  EXPECT_EQ(w.recipientAccountHeadBoxes[0]->text(), "30");
  EXPECT_EQ(w.recipientAccountHeadBoxes[1]->text(), "11402004");
  EXPECT_EQ(w.recipientAccountBox->text(), "0000320201234567");
  EXPECT_EQ(w.recipientIdBox->text(), "3");
}

TEST_F(TransferWindowTest, TheAccountWizardsSplitAPastedAccountIntoTheirSide) {
  TransferWindow& w = otworz();
  // One answer is used per press. The first has 2 + 6 × 4 = 26 digits once the letters, spaces and
  // hyphen are dropped, and is split into 12, the next 8 and the last 16. The second has only 5
  // digits, and nullopt stands for a cancelled box.
  msgs.texts = {QStringLiteral("PL 12 1234 5678-0000 0000 1234 5678"), QStringLiteral("12 345"),
                std::nullopt};
  w.recipientAccountWizardButton->click();
  EXPECT_EQ(w.recipientAccountHeadBoxes[0]->text(), "12");
  EXPECT_EQ(w.recipientAccountHeadBoxes[1]->text(), "12345678");
  EXPECT_EQ(w.recipientAccountBox->text(), "0000000012345678");
  // Not 26 digits, or cancelled: nothing changes, nothing is said.
  w.payerAccountWizardButton->click();
  w.payerAccountWizardButton->click();
  EXPECT_TRUE(w.payerAccountHeadBoxes[0]->text().isEmpty());
  EXPECT_TRUE(w.payerAccountBox->text().isEmpty());
  EXPECT_EQ(msgs.shown.size(), 3u);  // the three input boxes
}

TEST_F(TransferWindowTest, TheCalendarPutsTheClickedDayIntoTheDateBox) {
  TransferWindow& w = otworz();
  w.calendarButton->click();
  ASSERT_TRUE(w.calendar->isVisible());
  // Emits the calendar's own signal with a chosen day, which spares the test from finding that
  // day's cell on the screen.
  Q_EMIT w.calendar->clicked(QDate(2024, 4, 2));
  EXPECT_EQ(w.dateBox->text(), "02.04.2024");
  EXPECT_FALSE(w.calendar->isVisible());

  // The chosen day must reach the stored document and not just the box. Working copy without print
  // stores it with no dialog to answer.
  w.workingCopyBox->click();
  w.alsoPrintBox->click();
  w.printButton->click();
  EXPECT_EQ(db_row(QStringLiteral("SELECT data FROM kartoteka")).value("data").toString(), "2024-04-02");
}

TEST_F(TransferWindowTest, TheCurrencyListIsReadFromTheTableEachTimeItDropsDown) {
  TransferWindow& w = otworz();
  // The reference list is read with the same lack of ordering, straight from the table, so the
  // test does not hard-code which currencies a new database has.
  QStringList symbole;
  auto q = stan().baza_danych.exec(QStringLiteral("SELECT symbol FROM waluty"));
  while (q.next()) symbole << q.value(0).toString();
  ASSERT_FALSE(symbole.isEmpty());

  // showPopup() is the step a click on the arrow leads to, and the refill happens there. The entry
  // already in the box must survive it, here PLN.
  w.currencyBox->showPopup();
  QStringList lista;
  for (int i = 0; i < w.currencyBox->count(); ++i) lista << w.currencyBox->itemText(i);
  EXPECT_EQ(lista, symbole);
  EXPECT_EQ(w.currencyBox->currentText(), "PLN");
  w.currencyBox->hidePopup();

  // Emptying the table and opening the list again shows that no entries are kept from the previous
  // time.
  stan().baza_danych.exec(QStringLiteral("DELETE FROM waluty"));
  w.currencyBox->showPopup();
  EXPECT_EQ(w.currencyBox->count(), 0);
  w.currencyBox->hidePopup();
}

TEST_F(TransferWindowTest, CtrlEnterRunsDrukujAndEscClosesTheWindow) {
  TransferWindow& w = otworz();
  wypelnij(w);
  w.workingCopyBox->click();
  w.alsoPrintBox->click();
  // The box is typed into but never left, so 12,5 is still unpadded when the shortcut is pressed.
  wpisz(w.amountBox, QStringLiteral("12,5"));
  // Ctrl+Enter in the amount box: the amount is normalised before storing.
  QTest::keyClick(w.amountBox, Qt::Key_Return, Qt::ControlModifier);
  EXPECT_EQ(db_row(QStringLiteral("SELECT kwota FROM kartoteka")).value("kwota").toString(), "12,50");

  // The window will delete itself on Escape, so the fixture gives it up first. The QPointer turns
  // null when that happens, and as the deletion waits for the event loop the test waits for it
  // too.
  QPointer<TransferWindow> zywy(okno.release());
  zywy->setAttribute(Qt::WA_DeleteOnClose);
  QTest::keyClick(zywy->titleBoxes[0], Qt::Key_Escape);
  EXPECT_TRUE(czekaj_az([&] { return zywy.isNull(); }));
}

TEST_F(TransferWindowTest, TheRegisterReopensATransferOrATemplateOnTheScreen) {
  stan().baza_danych.exec(
      "INSERT INTO kartoteka (data, dost_nazwa, kwota, bufor) VALUES ('2024-03-01', 'Dokument', '5,00', 1)");
  stan().baza_danych.exec(
      "INSERT INTO kartotekacykl (data, dost_nazwa, kwota, bufor) VALUES ('2024-01-01', 'Szablon', '6,00', "
      "0)");
  zarejestruj_ekrany_bank();
  // Both tables number their rows from 1, so document 1 and template 1 are different records. Only
  // the cykl flag decides which one is opened.
  const struct {
    bool cykl;
    const char* odbiorca;
    const char* kwota;
  } przypadki[] = {{false, "Dokument", "5,00"}, {true, "Szablon", "6,00"}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.odbiorca);
    QWidget* w = ekrany::otworz_dokument(0, 1, p.cykl);
    TransferWindow* e = TransferWindow::otwarty();
    ASSERT_TRUE(e);
    // The first round creates the window and the fixture takes it over. The second finds the same
    // window, and resetting the pointer to what it already holds would delete the live window.
    if (okno.get() != e) okno.reset(e);
    EXPECT_EQ(w, e);
    EXPECT_EQ(e->recipientNameBoxes[0]->text(), p.odbiorca);
    EXPECT_EQ(e->amountBox->text(), p.kwota);
  }
}

TEST_F(TransferWindowTest, TheKeyNewOpensOneScreenAndTheAuctionIsTakenOver) {
  zarejestruj_ekrany_bank();
  ASSERT_TRUE(ekrany::otworz(QStringLiteral("new")));
  // This window is not given to the fixture: it is closed below and deletes itself, and the
  // QPointer shows when.
  QPointer<TransferWindow> w = TransferWindow::otwarty();
  ASSERT_TRUE(w);
  // A second request with the same key must bring up the existing window instead of adding
  // another.
  ekrany::otworz(QStringLiteral("new"));
  EXPECT_EQ(TransferWindow::otwarty(), w.data());

  ChosenAuction& a = stan_aukcji().wybrana_aukcja;
  a.aukcje_nr = QStringLiteral("1234");
  a.aukcje_kth_nazwa = QStringLiteral("Nowak");
  a.aukcje_kth_nazwa1 = QStringLiteral("Anna");
  a.adres = QStringLiteral("00-001 Warszawa Długa 1");
  a.aukcje_kth_konto_lk = QStringLiteral("12");
  a.aukcje_kth_konto_bank = QStringLiteral("34567890");
  a.aukcje_kth_konto_konto = QStringLiteral("1111222233334444");
  a.aukcje_kwota = QStringLiteral("49,90");
  ekrany::otworz(kAukcjaDoPrzelewu);
  EXPECT_EQ(w->titleBoxes[0]->text(), "Aukcja nr:1234");
  // nazwa1 comes before nazwa in the recipient's name box. The address and the three account parts
  // are taken over as they are.
  EXPECT_EQ(w->recipientNameBoxes[0]->text(), "Anna Nowak");
  EXPECT_EQ(w->recipientNameBoxes[1]->text(), "00-001 Warszawa Długa 1");
  EXPECT_EQ(w->recipientAccountHeadBoxes[1]->text(), "34567890");
  EXPECT_EQ(w->recipientAccountBox->text(), "1111222233334444");
  EXPECT_EQ(w->amountBox->text(), "49,90");

  w->close();
  EXPECT_TRUE(czekaj_az([&] { return w.isNull(); }));
  EXPECT_EQ(TransferWindow::otwarty(), nullptr);
}

// A split payment is stored with its fields and goes to a bank file, never on
// paper: the screen says so instead of printing.
TEST_F(TransferWindowTest, SplitPaymentIsStoredAndExportedButNotPrinted) {
  domyslna_firma();
  TransferWindow& w = otworz();
  wypelnij(w);
  // Both sides get other accounts before the export. The recipient's middle part is not touched,
  // so it is still the one from wypelnij().
  w.payerAccountHeadBoxes[0]->setText(QStringLiteral("60"));
  w.payerAccountHeadBoxes[1]->setText(QStringLiteral("10201026"));
  w.payerAccountBox->setText(QStringLiteral("0000042270201111"));
  w.recipientAccountHeadBoxes[0]->setText(QStringLiteral("46"));
  w.recipientAccountBox->setText(QStringLiteral("0000350200000001"));
  EXPECT_FALSE(w.TextMppVat->isEnabled());
  // Ticking this box is what enables the extra fields and shows the label. The fields are filled
  // only after it, as a user would have to do.
  w.CheckMpp->setChecked(true);
  EXPECT_TRUE(w.TextMppVat->isEnabled());
  EXPECT_FALSE(w.LabelMpp->isHidden());
  w.TextMppVat->setText(QStringLiteral("23,45"));
  w.TextMppNip->setText(QStringLiteral("1234563218"));
  w.TextMppFaktura->setText(QStringLiteral("FV 7/2024"));

  // The working copy box must be clear here, since only the printing path refuses a split payment;
  // storing one is allowed.
  if (w.workingCopyBox->isChecked()) w.workingCopyBox->click();
  w.printButton->click();
  // The expected text is read from the label on the screen, so the message and the label are held
  // to the same words.
  EXPECT_EQ(msgs.texts_shown(), QStringList{w.LabelMpp->text()});
  EXPECT_FALSE(w.isHidden());
  EXPECT_EQ(db_count(QStringLiteral("kartoteka")), 0);

  msgs.shown.clear();
  w.workingCopyBox->click();
  w.alsoPrintBox->click();
  ASSERT_EQ(w.alsoPrintBox->checkState(), Qt::Unchecked);
  w.printButton->click();
  EXPECT_EQ(msgs.texts_shown(), QStringList{"Przelew został zapisany do bufora bez wydruku"});
  QSqlQuery q =
      stan().baza_danych.exec(QStringLiteral("SELECT mpp_vat, mpp_nip, mpp_faktura FROM kartoteka"));
  ASSERT_TRUE(q.next());
  EXPECT_EQ(q.value(0).toString(), "23,45");
  EXPECT_EQ(q.value(1).toString(), "1234563218");
  EXPECT_EQ(q.value(2).toString(), "FV 7/2024");

  const QString plik = folder() + QStringLiteral("/ekran.pli");
  // The export click opens a modal dialog and does not return until it closes. The zero timer is
  // queued beforehand and fires inside the dialog's event loop, where it fills in the path and
  // presses save. The captured locals stay alive, as the click below runs within this same
  // function.
  QTimer::singleShot(0, [&] {
    auto* okno = qobject_cast<BankExportDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(okno, nullptr);
    okno->findChild<QLineEdit*>(QStringLiteral("plik"))->setText(plik);
    okno->findChild<QPushButton*>(QStringLiteral("zapisz"))->click();
  });
  w.btnEksport->click();
  QFile f(plik);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray linia = f.readAll();
  EXPECT_TRUE(linia.startsWith("110,")) << linia.toStdString();
  // The amount goes into the file in hundredths with no comma: 125,40 becomes 12540.
  EXPECT_TRUE(linia.contains(",12540,")) << linia.toStdString();
  // The details are cut into pieces of 35 characters joined by a bar. The text up to "FV 7/" is
  // exactly 35 long, so the invoice number itself is split and 2024 starts the next piece.
  EXPECT_TRUE(linia.contains("\"/VAT/23,45/IDC/1234563218/INV/FV 7/|2024/TXT/Faktura 7/2024\""))
      << linia.toStdString();
  EXPECT_TRUE(linia.contains(",\"53\",")) << linia.toStdString();
}

// A stored split payment reopened from the register brings its fields back;
// an ordinary transfer or a template opened after it clears them.
TEST_F(TransferWindowTest, AReopenedSplitPaymentBringsItsFieldsBack) {
  stan().baza_danych.exec(
      "INSERT INTO kartoteka (data, dost_nazwa, kwota, bufor, mpp_vat, mpp_nip, mpp_faktura) "
      "VALUES ('2024-03-01', 'Dostawca', '123,00', 1, '23,00', '1234563218', 'FV 7/2024')");
  stan().baza_danych.exec(
      "INSERT INTO kartoteka (data, dost_nazwa, kwota, bufor) VALUES ('2024-03-02', 'Zwykły', '5,00', 1)");
  stan().baza_danych.exec(
      "INSERT INTO kartotekacykl (data, dost_nazwa, kwota, bufor) VALUES ('2024-01-01', 'Szablon', '6,00', "
      "0)");
  zarejestruj_ekrany_bank();
  // The order matters: the split payment is opened before both the ordinary transfer and the
  // template. Each of them therefore meets filled fields and has to clear them, and the window is
  // shared by all rounds.
  const struct {
    qint32 nr;
    bool cykl;
    bool mpp;
    const char* vat;
    const char* nip;
    const char* faktura;
  } przypadki[] = {
      {1, false, true, "23,00", "1234563218", "FV 7/2024"},
      {2, false, false, "", "", ""},
      {1, false, true, "23,00", "1234563218", "FV 7/2024"},
      {1, true, false, "", "", ""},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(testing::Message() << p.nr << (p.cykl ? " template" : " document"));
    ekrany::otworz_dokument(0, p.nr, p.cykl);
    TransferWindow* e = TransferWindow::otwarty();
    ASSERT_TRUE(e);
    if (okno.get() != e) okno.reset(e);
    const TransferFields pola = e->pola();
    // The rows hold no separate flag in these inserts; the tick on the screen follows from the
    // stored split payment fields.
    EXPECT_EQ(pola.mpp, p.mpp);
    EXPECT_EQ(e->TextMppVat->isEnabled(), p.mpp);
    EXPECT_EQ(pola.mpp_vat, p.vat);
    EXPECT_EQ(pola.mpp_nip, p.nip);
    EXPECT_EQ(pola.mpp_faktura, p.faktura);
  }
}

// The register's print of several documents asks the screen for the print
// job of each stored transfer: it is loaded as the register reopens it and
// checked as "Drukuj" checks it, the job filled with its storing (approved
// whatever "Do bufora" says) with no print dialog and nothing stored until
// the job stores it; a split payment is refused as "Drukuj" refuses it.
TEST_F(TransferWindowTest, AStoredTransferIsPreparedForAPrintWithoutItsDialog) {
  // One statement for both rows. The two placeholders are the recipient's name and the split
  // payment's VAT: NULL makes an ordinary transfer, a value a split payment.
  const QString kolumny = QStringLiteral(
      "INSERT INTO kartoteka (data, my_nazwa, my_adres, my_lk, my_bank, my_konto, dost_nazwa, dost_adres, "
      "dost_lk, dost_bank, dost_konto, tytulem, kwota, bufor, mpp_vat) VALUES ('2024-03-01', 'Płatnik', "
      "'Adres płatnika', '08', '10901014', '0000000112233445', ?, 'Adres odbiorcy', '30', '11402004', "
      "'0000320201234567', 'Faktura', '125,40', 1, ?)");
  stan().baza_danych.exec(kolumny, {QStringLiteral("Odbiorca"), QVariant()});
  stan().baza_danych.exec(kolumny, {QStringLiteral("Dostawca MPP"), QStringLiteral("23,45")});
  zarejestruj_ekrany_bank();
  TransferWindow& w = otworz();
  // Set on purpose to the opposite of what is expected, to show that the print job's store does
  // not follow this box.
  if (!w.workingCopyBox->isChecked()) w.workingCopyBox->click();

  // Dialogs of earlier tests in the same run may still wait for deletion.
  const auto dialogi = [] {
    // Counts hidden dialogs as well, so a dialog made and never shown would still raise the
    // number. Only the difference from the count taken before is judged.
    int n = 0;
    for (QWidget* okno : QApplication::topLevelWidgets()) n += qobject_cast<PrintDialog*>(okno) != nullptr;
    return n;
  };
  const int dialogiPrzed = dialogi();
  PrintJob zadanie;
  ASSERT_TRUE(ekrany::przygotuj_wydruk_dokumentu(0, 1, zadanie));
  EXPECT_TRUE(msgs.shown.empty()) << msgs.texts_shown().join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(zadanie.kind, DocumentKind::Transfer);
  EXPECT_EQ(zadanie.transfer.text.dost_nazwa, "Odbiorca");
  // The job carries its storing as a callable. At this point the table still has just its two
  // inserted rows, so preparing has written nothing.
  EXPECT_TRUE(zadanie.store);
  EXPECT_EQ(db_count(QStringLiteral("kartoteka")), 2);
  EXPECT_EQ(dialogi(), dialogiPrzed);
  // The job's storing stores the transfer as loaded, approved.
  zadanie.store();
  // Storing adds a new row and leaves the loaded one, so the result is looked for under the
  // highest number.
  const QVariantMap zapisany =
      db_row(QStringLiteral("SELECT * FROM kartoteka WHERE nr_id = (SELECT max(nr_id) FROM kartoteka)"));
  EXPECT_EQ(zapisany.value("dost_nazwa").toString(), "Odbiorca");
  EXPECT_EQ(zapisany.value("bufor").toInt(), bufor_sql(DocumentState::Approved));

  // Row 2 has the VAT amount and is turned down with the same text the print button gives.
  EXPECT_FALSE(ekrany::przygotuj_wydruk_dokumentu(0, 2, zadanie));
  EXPECT_EQ(msgs.texts_shown(), QStringList{w.LabelMpp->text()});
  // A kind whose entry screen is not registered is never printed.
  EXPECT_FALSE(ekrany::przygotuj_wydruk_dokumentu(1, 1, zadanie));
}

// The VAT white list of the start day with the account of one contractor,
// made as the published flat file is: day + NIP + account hashed once.
TEST_F(TransferWindowTest, TheWhiteListAnswersForTheRecipientAndAPaymentAbove15000ToAnAccountNotOnItAsks) {
  const QByteArray nip = "8567346215", konto = "30114020040000320201234567";
  // Builds a list with one hashed entry for a given day. The entry is hashed once and the file
  // says 1, and the two must agree or the lookup would hash a different number of times and not
  // find it.
  const auto plik_listy = [&](const QByteArray& dzien) {
    return "{\"naglowek\": {\"dataGenerowaniaDanych\": \"" + dzien +
           "\", \"liczbaTransformacji\": \"1\"}, \"skrotyPodatnikowCzynnych\": [\"" +
           skrot_bialej_listy(dzien + nip + konto, 1) +
           "\"], \"skrotyPodatnikowZwolnionych\": [], \"maski\": []}";
  };

  domyslna_firma();
  ContractorRecord k;
  k.set_skrot(QStringLiteral("ABC"));
  k.set_nazwa(QStringLiteral("ABC Handel Jan Kowalski"));
  // Stored with hyphens, while the list's hash is made from bare digits. The screen has to strip
  // them before asking, or this contractor would never be found.
  k.set_nip(QStringLiteral("856-734-62-15"));
  const qint32 id = k.Zapisz_nowego_kontrahenta(ContractorRecord::kKontrach).id1;

  zapisz_ini(QStringLiteral("wydruk_nadruk"), QStringLiteral("wn"), QStringLiteral("1"), ini());
  // Together with the 35 letters below this makes sure a question about cut rows comes up. It
  // serves as the marker that all checks before it let the payment through.
  stan().DrukujWKratkach = 1;
  TransferWindow& w = otworz();
  wypelnij(w);
  // Ties the form to the stored contractor, whose NIP is used for asking the list.
  w.recipientIdBox->setText(QString::number(id));
  w.recipientNameBoxes[0]->setText(QString(35, QLatin1Char('A')));
  w.amountBox->setText(QStringLiteral("20000,00"));
  // Without a list nothing is said.
  EXPECT_TRUE(w.stanBialejListy->text().isEmpty());

  // The list loaded while the screen is open answers when printing. On the
  // list: 20 000 zł print without a question of the list (the next
  // question, a row the form cuts, is answered "Nie").
  QTemporaryDir katalog;
  const QString sciezka = katalog.filePath(QStringLiteral("20240315.json"));
  QFile f(sciezka);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(plik_listy("20240315"));
  // Closed before loading, so that the whole text is in the file when it is read.
  f.close();
  QString blad;
  ASSERT_EQ(zaladuj_biala_liste(sciezka, &blad), 1) << blad.toStdString();
  w.printButton->click();
  EXPECT_EQ(w.stanBialejListy->text(), "na białej liście z dnia 15.03.2024");
  // A single message, and it is the one about cutting: 20000,00 is above the limit, but the
  // account is on the list, so nothing was asked about that.
  ASSERT_EQ(msgs.shown.size(), 1u);
  EXPECT_TRUE(msgs.shown[0].text.startsWith("Wiersz formularza")) << msgs.shown[0].text.toStdString();

  // Another account of the same taxpayer is not on the list.
  wpisz(w.recipientAccountBox, QStringLiteral("0000320201234568"));
  EXPECT_EQ(w.stanBialejListy->text(), "");  // no whole right account, nothing to ask the list
  // The account is replaced part by part. Only after the third part is it whole and right, and
  // then the answer is given.
  w.recipientAccountHeadBoxes[0]->setText(QStringLiteral("08"));
  w.recipientAccountHeadBoxes[1]->setText(QStringLiteral("10901014"));
  w.recipientAccountBox->setText(QStringLiteral("0000000112233445"));
  EXPECT_EQ(w.stanBialejListy->text(), "nie ma na białej liście z dnia 15.03.2024");
  msgs.shown.clear();
  w.printButton->click();
  // The list's question comes before the one about cutting, and its "Nie" ends the printing. Hence
  // only one message although the name is still too long.
  EXPECT_EQ(
      msgs.texts_shown(),
      QStringList{"Rachunku 08 1090 1014 0000 0001 1223 3445 nie ma na białej liście podatników VAT z dnia "
                  "15.03.2024, a kwota przekracza 15 000 zł. Drukować mimo to?"});
  EXPECT_TRUE(w.isEnabled());
  EXPECT_EQ(db_count(QStringLiteral("kartoteka")), 0);
  // 15 000 zł itself is not above the limit.
  w.amountBox->setText(QStringLiteral("15000,00"));
  msgs.shown.clear();
  w.printButton->click();
  ASSERT_EQ(msgs.shown.size(), 1u);
  EXPECT_TRUE(msgs.shown[0].text.startsWith("Wiersz formularza"));

  // The split payment's supplier NIP is asked in place of the contractor's.
  w.CheckMpp->setChecked(true);
  w.TextMppNip->setText(QStringLiteral("5252248481"));
  EXPECT_EQ(w.stanBialejListy->text(), "nie ma na białej liście z dnia 15.03.2024");
  // The same digits as the contractor's NIP, without hyphens. With the first account back as well,
  // day, NIP and account hash to the entry in the list.
  w.TextMppNip->setText(QStringLiteral("8567346215"));
  w.recipientAccountHeadBoxes[0]->setText(QStringLiteral("30"));
  w.recipientAccountHeadBoxes[1]->setText(QStringLiteral("11402004"));
  w.recipientAccountBox->setText(QStringLiteral("0000320201234567"));
  EXPECT_EQ(w.stanBialejListy->text(), "na białej liście z dnia 15.03.2024");

  // A list of an earlier day answers for nothing on the next one.
  const auto dnia = [&](const QDate& dzis) {
    return odpowiedz_bialej_listy(biala_lista(), dzis, QString::fromLatin1(nip), QString::fromLatin1(konto));
  };
  EXPECT_EQ(dnia(QDate(2024, 3, 16)).tekst, "lista z dnia 15.03.2024 jest nieaktualna");
  // An outdated list must not block: even with 99999,00 the function returns true, leaving the
  // payment to go on.
  EXPECT_TRUE(drukowac_mimo_braku_na_bialej_liscie(dnia(QDate(2024, 3, 16)), "99999,00", QString()));
  EXPECT_EQ(odpowiedz_bialej_listy(nullptr, QDate(2024, 3, 15), QString::fromLatin1(nip),
                                   QString::fromLatin1(konto))
                .stan,
            WhiteListAnswer::Status::None);
  // The last digit is changed from 5 to 6. The weighted sum of the first nine digits is 203, which
  // leaves 5 when divided by 11, so 6 is a wrong check digit. Such a number gets no answer at all
  // rather than "not on the list".
  EXPECT_EQ(
      odpowiedz_bialej_listy(biala_lista(), QDate(2024, 3, 15), "8567346216", QString::fromLatin1(konto))
          .stan,
      WhiteListAnswer::Status::None);
}

}  // namespace
