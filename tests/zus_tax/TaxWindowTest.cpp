#include <gtest/gtest.h>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "domain/AppError.h"
#include "storage/AppState.h"
#include "storage/IniFile.h"
#include "widgets/Mnemonics.h"
#include "widgets/NumberStatusLabel.h"
#include "widgets/ScreenRegistry.h"
#include "printing/PrintJob.h"
#include "tests/support/DatabaseRows.h"
#include "tests/support/ProgramFolderFixture.h"
#include "tests/support/StandInContractorList.h"
#include "tests/zus_tax/ZusSample.h"
#include "zus_tax/Registration.h"
#include "zus_tax/TaxRecord.h"
#include "zus_tax/TaxWindow.h"
#include "zus_tax/ZusTaxState.h"

namespace {

// Expected when the office name was typed and no contractor was picked for it; it informs without
// stopping the document.
const QString kWskazowka = "Przy wypełnianiu pól staraj się korzystać z kartoteki (13)";

class TaxScreenTest : public ProgramFolderTest {
 protected:
  // The start date is pinned so that the date box has a known value, 05.03.2009. The stored date
  // does not come from it: saving uses the real current date.
  void SetUp() override {
    ProgramFolderTest::SetUp();
    stan().data_startu = QDate(2009, 3, 5);
  }
  // The window goes first, while the registry and the program folder it works with still exist;
  // the base fixture is torn down last.
  void TearDown() override {
    ekran.reset();
    ekrany::wyczysc();
    ProgramFolderTest::TearDown();
  }

  // Returns the id of the inserted company. Call it before otworz, because the window fills in the
  // default payer as it opens.
  qint32 domyslna_firma() { return wstaw_domyslna_firme(); }

  // Opens a window owned by the fixture. On a second call the new window is built before the
  // assignment destroys the old one, so both exist for a moment.
  TaxWindow& otworz() {
    ekran = std::make_unique<TaxWindow>();
    // Must be set before anything is printed: the hook takes the place of the real dialog, so a
    // test can tell from dialogi whether printing got that far and inspect the job in zadanie.
    ekran->pokaz_dialog_wydruku = [this](TaxWindow*, PrintJob z) {
      ++dialogi;
      zadanie = std::move(z);
    };
    ekran->show();
    return *ekran;
  }

  // The tax office as the contractor list hands it over.
  void wybierz_urzad() {
    // The click has to come before uzyj, since it is the click that tells the list who is asking.
    // The window must already be open.
    ekran->officePickButton->click();
    Contractor u;
    u.id1 = 41;
    u.nazwa = "Urząd Skarbowy Kraków-Podgórze";
    u.miejscowosc = "Kraków";
    u.ulica = "Wielicka";
    u.numerdomu = "72";
    u.lk = "97";
    u.nr_banku = "10101270";
    u.rachunek = "0000222223000000";
    // A fatal assertion in a helper leaves only the helper, so the calling test would carry on
    // with an empty office.
    ASSERT_TRUE(lista.uzyj(u));
  }

  static QStringList wpisy(QComboBox* c) {
    QStringList l;
    for (int i = 0; i < c->count(); ++i) l << c->itemText(i);
    return l;
  }

  StandInContractorList lista;
  std::unique_ptr<TaxWindow> ekran;
  int dialogi = 0;
  // The job the last print handed its dialog.
  PrintJob zadanie;
};

TEST_F(TaxScreenTest, OpensWithTheDefaultPayerItsNipAndTheLists) {
  const qint32 id = domyslna_firma();
  TaxWindow& e = otworz();
  EXPECT_EQ(e.windowTitle(), "Podatki");
  EXPECT_EQ(e.payerNameBox->text(), "Firma Kowalski");
  EXPECT_EQ(e.payerNameContBox->text(), "30-001 Kraków Długa 5/7");
  // The account is split over three boxes, 2 check digits, 8 digits of bank and 16 of account,
  // together the 26 digits of a Polish account number.
  EXPECT_EQ(e.payerCheckDigitsBox->text() + "|" + e.payerBankBox->text() + "|" + e.payerAccountBox->text(),
            "38|10201026|0000111122223333");
  EXPECT_EQ(e.payerIdBox->text(), QString::number(id));
  EXPECT_EQ(bez_skrotu(e.identifierLabel->text()), "Nip");
  EXPECT_EQ(e.identifierBox->text(), "123-456-78-90");
  EXPECT_EQ(e.obligationSymbolBox->text(), "07");
  EXPECT_EQ(e.dateBox->text(), "05.03.2009");
  EXPECT_EQ(wpisy(e.identifierTypeBox),
            QStringList({"N-NIP", "R-REGON", "P-PESEL", "1-Dow.Osob", "2-Paszport", "3-Inny"}));
  EXPECT_EQ(wpisy(e.periodTypeBox),
            QStringList({"", "R-Rok", "K-Kwartał", "M-Miesiąc", "D-Dekada", "P-Półrocze", "J-Dzień"}));
  // The symbols in use, those paid to the micro-account first.
  const QStringList symbole = wpisy(e.formSymbolBox);
  EXPECT_EQ(symbole.first(), "");
  for (const char* s : {"PIT-4R", "PIT-8AR", "PIT-36", "PIT-36L", "PIT-28", "PPL", "CIT-8", "VAT-7", "VAT-7K",
                        "VAT-8", "VAT-9M", "PCC-3", "SD-3", "AKC"}) {
    EXPECT_TRUE(symbole.contains(s)) << s;
  }
  EXPECT_TRUE(e.formSymbolBox->isEditable());
}

TEST_F(TaxScreenTest, TheIdentifierFollowsItsTypeAndALaterPayer) {
  domyslna_firma();
  TaxWindow& e = otworz();
  // Positions index the type list checked in the opening test: 1 is R-REGON, 4 is 2-Paszport. Each
  // row moves to a position other than the current one, because a combo box signals no change when
  // the same index is set again. The last row returns to 0 to show that the NIP is fetched afresh
  // from the payer. The company has no PESEL, so that row expects an empty field.
  const struct {
    int pozycja;
    const char* podpis;
    const char* identyfikator;
  } kPrzypadki[] = {
      {1, "Regon", "351234565"},   {2, "Pesel", ""}, {3, "Dow.osob", ""}, {4, "Paszport", ""},
      {0, "Nip", "123-456-78-90"},
  };
  for (const auto& p : kPrzypadki) {
    SCOPED_TRACE(p.podpis);
    e.identifierTypeBox->setCurrentIndex(p.pozycja);
    EXPECT_EQ(bez_skrotu(e.identifierLabel->text()), p.podpis);
    EXPECT_EQ(e.identifierBox->text(), p.identyfikator);
  }
  // "P-PESEL" by hand empties the field; the payer chosen next fills in its PESEL.
  e.identifierTypeBox->setCurrentIndex(2);
  EXPECT_TRUE(e.identifierBox->text().isEmpty());
  e.payerPickButton->click();
  Contractor p;
  p.id1 = 9;
  p.nazwa = "Jan Nowak";
  p.pesel = "75020212345";
  ASSERT_TRUE(lista.uzyj(p));
  EXPECT_EQ(e.identifierBox->text(), "75020212345");
  EXPECT_EQ(e.payerNameBox->text(), "Jan Nowak");
  EXPECT_EQ(e.payerIdBox->text(), "9");

  // The two buttons pick the office and the payer through the contractor list.
  lista.cele.clear();
  e.officePickButton->click();
  e.payerPickButton->click();
  EXPECT_EQ(lista.cele, (std::vector<ContractorPurpose>{ContractorPurpose::TaxOffice, ContractorPurpose::TaxPayer}));
}

TEST_F(TaxScreenTest, ATypedOfficeShowsTheHintAndTheDocumentIsStillStoredWithTodaysDate) {
  domyslna_firma();
  // With this setting at 1 the document goes to the buffer although the test does not tick
  // workingCopyBox itself; unticking alsoPrintBox then keeps the print dialog away.
  zapisz_ini("wydruk", "uzywacbufora", "1", ini());
  TaxWindow& e = otworz();
  e.alsoPrintBox->setChecked(false);
  e.officeNameBox->setText("US wpisany ręcznie");
  e.dateBox->setText("01.01.2001");  // only for the printout
  e.identifierTypeBox->setCurrentIndex(4);
  e.identifierBox->setText("AB 123456");
  e.periodTypeBox->setCurrentIndex(2);
  e.periodYearBox->setText("09");
  e.periodNumberBox->setText("01");
  e.formSymbolBox->setCurrentText("VAT7");
  e.amountBox->setText("150,00");
  e.printButton->click();

  // The order counts: the hint comes first and does not end the operation, and the confirmation
  // follows once the row is stored.
  ASSERT_EQ(msgs.texts_shown(),
            QStringList({kWskazowka, "Przelew został zapisany do bufora bez drukowania"}));
  EXPECT_EQ(dialogi, 0);
  const QVariantMap r = db_row("SELECT * FROM kartotekaskarbowy");
  EXPECT_EQ(r["data"].toString().left(10), QDate::currentDate().toString(Qt::ISODate));
  EXPECT_EQ(r["nazwaus"].toString(), "US wpisany ręcznie");
  // The typed "AB 123456" is kept as 123456, without the letters and the blank. The type and
  // period columns take just the leading character of the chosen entry: "2-Paszport" gives 2 and
  // "K-Kwartał" gives K.
  EXPECT_EQ(r["iduzup"].toString(), "123456");
  EXPECT_EQ(r["typiduzup"].toString(), "2");
  EXPECT_EQ(r["typokresu"].toString(), "K");
  EXPECT_EQ(r["symbolformularza"].toString(), "VAT7");
  EXPECT_EQ(r["symbol"].toString(), "07");
  EXPECT_EQ(r["kwota"].toString(), "150,00");
  EXPECT_EQ(r["bufor"].toInt(), 1);
  // A typed office has no contractor behind it, so its id stays 0, while the payer's id is that of
  // the company.
  EXPECT_EQ(r["id_us"].toInt(), 0);
  EXPECT_EQ(r["id_platnik"].toInt(), db_row("SELECT max(id1) AS id FROM my")["id"].toInt());
  EXPECT_EQ(stan_zus_us().biezacy_skarbowy.iduzup, "123456");
}

TEST_F(TaxScreenTest, WithAChosenOfficeThePrintPathFillsTheBufferAndStoresNothingYet) {
  domyslna_firma();
  zapisz_ini("wydruk", "uzywacbufora", "0", ini());
  TaxWindow& e = otworz();
  wybierz_urzad();
  EXPECT_EQ(e.officeNameBox->text(), "Urząd Skarbowy Kraków-Podgórze");
  EXPECT_EQ(e.officeNameContBox->text(), "Kraków Wielicka 72");
  EXPECT_EQ(e.officeCheckDigitsBox->text() + "|" + e.officeBankBox->text() + "|" + e.officeAccountBox->text(),
            "97|10101270|0000222223000000");
  e.boxedPrintBox->setChecked(true);
  // The period box also accepts typed text, and the bare letter P is enough to give the period
  // type.
  e.periodTypeBox->setEditText("P");
  e.periodYearBox->setText("09");
  e.periodNumberBox->setText("1");
  e.printButton->click();

  // Printing raises no question here although the sample NIP fails its check digit; storing a
  // template with the same NIP does ask.
  EXPECT_TRUE(msgs.shown.empty()) << msgs.texts_shown().join("|").toStdString();
  EXPECT_EQ(dialogi, 1);
  EXPECT_TRUE(e.isEnabled());
  EXPECT_EQ(zadanie.kind, DocumentKind::Tax);
  EXPECT_TRUE(zadanie.tax.cells);
  EXPECT_EQ(stan_zus_us().biezacy_skarbowy.nazwaus, "Urząd Skarbowy Kraków-Podgórze");
  // The dashes of 123-456-78-90 are dropped on the way into the shared state.
  EXPECT_EQ(stan_zus_us().biezacy_skarbowy.iduzup, "1234567890");
  EXPECT_EQ(stan_zus_us().biezacy_skarbowy.typiduzup, "N");
  EXPECT_EQ(stan_zus_us().biezacy_skarbowy.typokresu, "P");
  EXPECT_EQ(stan_zus_us().dokument_skarbowy.id_us, 41);
  EXPECT_EQ(stan_zus_us().dokument_skarbowy.bufor, 0);
  // The print path has only filled the shared state and handed over a job. The dialog is a hook
  // that prints nothing, so no row may exist yet.
  EXPECT_EQ(db_count("kartotekaskarbowy"), 0);
}

// In deposit mode the payer's account box serves for the amount in words, so the account must
// disappear from it and come back when the mode returns to transfer.
TEST_F(TaxScreenTest, ADepositLocksThePayersAccountAndSpellsTheAmount) {
  domyslna_firma();
  TaxWindow& e = otworz();
  e.amountBox->setText("12,00");
  e.depositOption->click();
  EXPECT_EQ(stan_zus_us().tryb_wplaty_us, PaymentMode::Deposit);
  EXPECT_TRUE(e.payerCheckDigitsBox->text().isEmpty());
  EXPECT_TRUE(e.payerBankBox->isReadOnly());
  const QString slownie = e.payerAccountBox->text();
  EXPECT_FALSE(slownie.isEmpty());
  // Only a difference is checked, not the wording: a new amount has to rewrite the text while the
  // deposit mode is on.
  e.amountBox->setText("13,00");
  EXPECT_NE(e.payerAccountBox->text(), slownie);
  // A payer picked now leaves the locked fields alone.
  e.payerPickButton->click();
  ASSERT_TRUE(lista.uzyj(e.platnik()));
  EXPECT_TRUE(e.payerCheckDigitsBox->text().isEmpty());
  e.transferOption->click();
  EXPECT_EQ(stan_zus_us().tryb_wplaty_us, PaymentMode::Transfer);
  EXPECT_EQ(e.payerAccountBox->text(), "0000111122223333");
}

// Setting the identifier type normally refills the identifier from the payer. On reopening, the
// stored value has to win, so the row holds 99887766, which differs from the company's REGON
// 351234565.
TEST_F(TaxScreenTest, AStoredDocumentReopensWithItsTypesWithoutLosingItsIdentifier) {
  domyslna_firma();
  stan().baza_danych.exec(
      "INSERT INTO kartotekaskarbowy (data, nazwaus, iduzup, typiduzup, typokresu, symbolformularza, kwota, "
      "id_us, id_platnik, bufor) VALUES ('2009-01-02', 'US Wola', '99887766', 'R', 'M', 'PIT37', '5,00', 3, "
      "4, 1)");
  const qint32 nr = db_row("SELECT max(nr_id) AS id FROM kartotekaskarbowy")["id"].toInt();
  TaxRecord d;
  // A marker put in beforehand: loading a row skips a column without a value and leaves the field
  // as it was. A record reused for a second row would therefore keep old contents there.
  d.nazwacdus = "zostaje";
  d.edytuj_wybrany(nr);
  EXPECT_EQ(d.nazwaus, "US Wola");
  EXPECT_EQ(d.nazwacdus, "zostaje");  // the column is empty
  EXPECT_EQ(d.id_us, 3);
  // The stored date 2009-01-02 is not loaded into the record.
  EXPECT_FALSE(d.data.isValid());

  TaxWindow& e = otworz();
  e.wypelnij_z_kartoteki(d);
  EXPECT_EQ(e.identifierTypeBox->currentText(), "R-REGON");
  EXPECT_EQ(bez_skrotu(e.identifierLabel->text()), "Regon");
  EXPECT_EQ(e.identifierBox->text(), "99887766");
  EXPECT_EQ(e.periodTypeBox->currentText(), "M-Miesiąc");
  EXPECT_EQ(e.formSymbolBox->currentText(), "PIT37");
  EXPECT_EQ(e.officeIdBox->text(), "3");
  EXPECT_EQ(e.payerIdBox->text(), "4");
  // The identifier follows the type again afterwards.
  e.identifierTypeBox->setCurrentIndex(0);
  EXPECT_EQ(e.identifierBox->text(), "123-456-78-90");

  // A number with no row ends in an exception, not in an empty record.
  EXPECT_THROW(d.edytuj_wybrany(nr + 100), AppError);
}

// The register's print of several documents asks the screen for the print
// job of a stored document: loaded and checked as "Drukuj" does, stored
// approved after printing, with no print dialog and nothing stored now, even
// with "Do Bufora" ticked and its print unticked.
TEST_F(TaxScreenTest, AStoredDocumentIsPreparedForAPrintWithoutItsDialog) {
  domyslna_firma();
  stan().baza_danych.exec(
      "INSERT INTO kartotekaskarbowy (data, nazwaus, uslk, usbank, usrachunek, iduzup, typiduzup, typokresu, "
      "symbolformularza, kwota, id_us, id_platnik, bufor) VALUES ('2009-01-02', 'US Wola', '53', '10101270', "
      "'0000222223000000', '99887766', 'R', 'M', 'PIT37', '5,00', 3, 4, 1)");
  zarejestruj_ekrany_zus_tax();
  TaxWindow& e = otworz();
  // click() is used because it also emits clicked(), as a user's click does, which setChecked()
  // would not. Since it toggles, the state is tested first.
  if (!e.workingCopyBox->isChecked()) e.workingCopyBox->click();
  if (e.alsoPrintBox->checkState() == Qt::Checked) e.alsoPrintBox->click();

  // In the registry calls of these tests 2 goes with the tax documents; the 1 is the nr_id of the
  // only row inserted above.
  EXPECT_TRUE(ekrany::przygotuj_wydruk_dokumentu(2, 1, zadanie)) << msgs.texts_shown().join("|").toStdString();
  EXPECT_EQ(dialogi, 0);
  EXPECT_EQ(db_count("kartotekaskarbowy"), 1);
  EXPECT_EQ(zadanie.kind, DocumentKind::Tax);
  EXPECT_EQ(stan_zus_us().biezacy_skarbowy.nazwaus, "US Wola");
  EXPECT_EQ(stan_zus_us().dokument_skarbowy.bufor, 0);
}

TEST_F(TaxScreenTest, ATemplateIsStoredAndClosingEmptiesTheBuffers) {
  domyslna_firma();
  TaxWindow& e = otworz();
  wybierz_urzad();
  e.amountBox->setText("7,00");
  // The sample NIP's check digit is wrong: storing asks, "Tak" stores.
  msgs.yesNo = {true};
  e.cyclicButton->click();
  EXPECT_EQ(msgs.texts_shown(),
            (QStringList{"Błędny numer:\nNIP 123-456-78-90: błędna cyfra kontrolna\nZapisać mimo to?",
                         "Przelew został zapisany do cyklicznych"}));
  TaxRecord wzor;
  wzor.edytuj_wybrany_cykl(db_row("SELECT max(nr_id) AS id FROM kartotekaskarbowycykl")["id"].toInt());
  EXPECT_EQ(wzor.nazwaus, "Urząd Skarbowy Kraków-Podgórze");
  EXPECT_EQ(wzor.Kwota, "7,00");

  // Fills the shared state, so that finding it empty after close() proves that closing cleared it.
  e.printButton->click();
  ASSERT_FALSE(stan_zus_us().biezacy_skarbowy.nazwaus.isEmpty());
  e.close();
  EXPECT_TRUE(stan_zus_us().biezacy_skarbowy.nazwaus.isEmpty());
  // A screen opened again starts without the office.
  TaxWindow& nowy = otworz();
  EXPECT_EQ(nowy.urzad().id1, 0);
  EXPECT_TRUE(nowy.officeNameBox->text().isEmpty());
}

TEST_F(TaxScreenTest, TheRegisterReopensADocumentOrATemplateOnTheScreen) {
  // One row goes into each table and both get number 1, so only the template flag can tell which
  // of them is opened.
  stan().baza_danych.exec(
      "INSERT INTO kartotekaskarbowy (data, nazwaus, kwota, bufor) VALUES ('2009-03-01', 'US Dokument', "
      "'5,00', 1)");
  stan().baza_danych.exec(
      "INSERT INTO kartotekaskarbowycykl (data, nazwaus, kwota, bufor) VALUES ('2009-01-01', 'US Szablon', "
      "'6,00', "
      "0)");
  zarejestruj_ekrany_zus_tax();
  const struct {
    bool cykl;
    const char* urzad;
  } przypadki[] = {{false, "US Dokument"}, {true, "US Szablon"}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.urzad);
    QWidget* w = ekrany::otworz_dokument(2, 1, p.cykl);
    TaxWindow* e = TaxWindow::otwarty();
    ASSERT_TRUE(e);
    // The registry created the window; the fixture takes ownership so that TearDown destroys it.
    // The second pass returns the same window, and resetting the pointer to the object it already
    // holds would delete it, hence the test.
    if (ekran.get() != e) ekran.reset(e);
    EXPECT_EQ(w, e);
    EXPECT_EQ(e->officeNameBox->text(), p.urzad);
  }
  // A row that is gone is reported and opens nothing.
  EXPECT_EQ(ekrany::otworz_dokument(2, 99, false), nullptr);
  EXPECT_EQ(msgs.shown.size(), 1u);
}

TEST_F(TaxScreenTest, TheToolbarKeyOpensOneScreen) {
  zarejestruj_ekrany_zus_tax();
  ASSERT_TRUE(ekrany::otworz("newus"));
  TaxWindow* e = TaxWindow::otwarty();
  ASSERT_TRUE(e);
  // Opening by the same key again has to give back the existing window and not a second one.
  ekrany::otworz("newus");
  EXPECT_EQ(TaxWindow::otwarty(), e);

  // The register opens a stored template in the same screen.
  stan().baza_danych.exec(
      "INSERT INTO kartotekaskarbowycykl (nazwaus, typiduzup, iduzup) VALUES ('US Wola', '1', 'ABC123')");
  const qint32 nr = db_row("SELECT max(nr_id) AS id FROM kartotekaskarbowycykl")["id"].toInt();
  EXPECT_EQ(ekrany::otworz_dokument(2, nr, true), e);
  EXPECT_EQ(e->officeNameBox->text(), "US Wola");
  EXPECT_EQ(e->identifierTypeBox->currentText(), "1-Dow.Osob");
  EXPECT_EQ(e->identifierBox->text(), "ABC123");
  // The flag is false here, so the number is looked up among the documents, where this test has
  // stored nothing: one message and a null pointer.
  EXPECT_EQ(ekrany::otworz_dokument(2, nr + 1, false), nullptr);
  EXPECT_EQ(msgs.shown.size(), 1u);
  // ekran does not own this window, so the test closes it itself before TearDown clears the
  // registry.
  e->close();
}

TEST_F(TaxScreenTest, AWrongOfficeAccountOrIdentifierIsMarkedAtOnceAndNieKeepsItFromPrinterAndDatabase) {
  domyslna_firma();
  zapisz_ini("wydruk", "uzywacbufora", "0", ini());
  TaxWindow& e = otworz();
  wybierz_urzad();
  auto* urzad = e.findChild<NumberStatusLabel*>("StanKontaUrzedu");
  auto* platnik = e.findChild<NumberStatusLabel*>("StanKontaPlatnika");
  auto* identyfikator = e.findChild<NumberStatusLabel*>("StanIdentyfikatora");
  ASSERT_TRUE(urzad && platnik && identyfikator);
  // The contents, with the status labels in place, must fit the height of the window, or rows
  // would be cut off.
  EXPECT_LE(e.layout()->minimumSize().height(), e.height());
  EXPECT_FALSE(urzad->blad());
  EXPECT_FALSE(platnik->blad());
  // The sample NIP has a wrong check digit; a right one clears the mark.
  EXPECT_EQ(identyfikator->text(), "błędna cyfra kontrolna");
  e.identifierBox->setText("856-734-62-15");
  EXPECT_FALSE(identyfikator->blad());
  e.identifierTypeBox->setCurrentIndex(1);
  // A REGON has 9 or 14 digits. The 14 digits pass their check (sum 260, remainder 7, last digit
  // 7), while 13 digits fail on length before any check digit matters.
  e.identifierBox->setText("12345678512347");
  EXPECT_FALSE(identyfikator->blad());
  e.identifierBox->setText("1234567851234");
  EXPECT_EQ(identyfikator->text(), "zła liczba cyfr");
  // Type "3-Inny" has no number format to check, so the label stays empty.
  e.identifierTypeBox->setCurrentIndex(5);
  EXPECT_TRUE(identyfikator->text().isEmpty());
  e.identifierTypeBox->setCurrentIndex(0);
  e.identifierBox->setText("856-734-62-15");

  // Typed as a user would, replacing the last 0 by 1. The whole number with its country code then
  // leaves 28 modulo 97 instead of the required 1.
  QTest::keyClick(e.officeAccountBox, Qt::Key_Backspace);
  QTest::keyClicks(e.officeAccountBox, "1");
  EXPECT_TRUE(urzad->blad());
  EXPECT_EQ(urzad->text(), "błędne cyfry kontrolne");

  e.amountBox->setText("50,00");
  // No answer is scripted, so the question ends as "Nie". The same refusal must also stop the
  // template and the buffered document below.
  e.printButton->click();
  EXPECT_EQ(msgs.texts_shown(),
            QStringList{"Numer rachunku 97 1010 1270 0000 2222 2300 0001 jest błędny. Drukować mimo to?"});
  EXPECT_EQ(dialogi, 0);
  e.cyclicButton->click();
  e.workingCopyBox->setChecked(true);
  e.alsoPrintBox->setChecked(false);
  e.printButton->click();
  EXPECT_EQ(db_count("kartotekaskarbowy"), 0);
  EXPECT_EQ(db_count("kartotekaskarbowycykl"), 0);

  // With "Tak" the same wrong account goes on to the print dialog. alsoPrintBox is still unticked,
  // which shows that it counts only together with workingCopyBox.
  msgs.yesNo = {true};
  e.workingCopyBox->setChecked(false);
  e.printButton->click();
  EXPECT_EQ(dialogi, 1);
}

}  // namespace
