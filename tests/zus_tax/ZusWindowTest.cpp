#include <gtest/gtest.h>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "storage/AppState.h"
#include "storage/IniFile.h"
#include "widgets/Mnemonics.h"
#include "widgets/NumberStatusLabel.h"
#include "widgets/ScreenRegistry.h"
#include "domain/TextUtils.h"
#include "printing/PrintJob.h"
#include "tests/support/DatabaseRows.h"
#include "tests/support/ProgramFolderFixture.h"
#include "tests/support/StandInContractorList.h"
#include "tests/zus_tax/ZusSample.h"
#include "zus_tax/Registration.h"
#include "zus_tax/ZusRecord.h"
#include "zus_tax/ZusTaxState.h"
#include "zus_tax/ZusWindow.h"

namespace {

const QString kNiestety = "Niestety musisz uzupełnić wszystkie wymagane pola";

class ZusScreenTest : public ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    stan().data_startu = QDate(2009, 3, 5);
  }
  void TearDown() override {
    ekran.reset();
    ekrany::wyczysc();
    zarejestruj_pokaz_zus(nullptr);
    ProgramFolderTest::TearDown();
  }

  // The default own company, account 1 suggested.
  qint32 domyslna_firma() { return wstaw_domyslna_firme(); }

  ZusWindow& otworz() {
    ekran = std::make_unique<ZusWindow>();
    ekran->pokaz_dialog_wydruku = [this](ZusWindow*, PrintJob z) {
      ++dialogi;
      zadanie = std::move(z);
    };
    ekran->show();
    return *ekran;
  }

  // Types into a field and leaves it, as the user would.
  static void wpisz(QLineEdit* pole, const QString& tekst) {
    pole->selectAll();
    QTest::keyClicks(pole, tekst);
    wyjdz(pole);
  }
  static void wyjdz(QLineEdit* pole) {
    QFocusEvent ev(QEvent::FocusOut);
    QApplication::sendEvent(pole, &ev);
  }

  QStringList wpisy(QComboBox* c) {
    QStringList l;
    for (int i = 0; i < c->count(); ++i) l << c->itemText(i);
    return l;
  }

  std::unique_ptr<ZusWindow> ekran;
  int dialogi = 0;
  // The job the last print handed its dialog.
  PrintJob zadanie;
};

TEST_F(ZusScreenTest, OpensWithTheDefaultPayerTheListsAndTheSettings) {
  const qint32 id = domyslna_firma();
  zapisz_ini("wydruk", "uzywacbufora", "0", ini());
  zapisz_ini("zus", "data", "1", ini());
  zapisz_ini("nadruk_zus", "jakisymbol", "ZU", ini());
  ZusWindow& e = otworz();

  EXPECT_EQ(e.windowTitle(), "ZUS");
  EXPECT_EQ(e.payerNameBox->text(), "Firma Kowalski");
  // The address carries the postal code whether or not the contractor list
  // was opened before in this run.
  EXPECT_EQ(e.payerNameContBox->text(), "30-001 Kraków Długa 5/7");
  EXPECT_EQ(e.nipBox->text(), "123-456-78-90");
  EXPECT_EQ(e.payerCheckDigitsBox->text() + "|" + e.payerBankBox->text() + "|" + e.payerAccountBox->text(),
            "38|10201026|0000111122223333");
  EXPECT_EQ(e.payerIdBox->text(), QString::number(id));
  EXPECT_EQ(bez_skrotu(e.identifierLabel->text()), "Regon");
  EXPECT_EQ(e.identifierBox->text(), "351234565");
  EXPECT_EQ(e.dateBox->text(), "05.03.2009");
  EXPECT_EQ(e.paymentTypeCodeBox->text(), "ZU");
  EXPECT_TRUE(e.printDateBox->isChecked());
  EXPECT_FALSE(e.workingCopyBox->isChecked());
  EXPECT_FALSE(e.alsoPrintBox->isEnabled());
  EXPECT_EQ(e.alsoPrintBox->checkState(), Qt::PartiallyChecked);
  EXPECT_TRUE(e.transferOption->isChecked());
  // [zus] lkzus and kontozus hold "0": not set.
  EXPECT_TRUE(e.zusCheckDigitsBox->text().isEmpty());
  EXPECT_TRUE(e.zusAccountBox->text().isEmpty());

  EXPECT_EQ(wpisy(e.fundBox), QStringList({"Ubezpieczenie społeczne - 83                 1",
                                          "Ubezpieczenie zdrowotne - 78                 2",
                                          "FP i FGŚP                         - 73                 3",
                                          "FEP                                   - 68                 4"}));
  EXPECT_EQ(wpisy(e.identifierTypeBox), QStringList({"Regon", "Pesel", "Dowód osobisty", "Paszport"}));
  EXPECT_EQ(wpisy(e.paymentTypeBox), QStringList({"S-Składka za 1 m-c", "M-Składka dłuższa niż m-c",
                                          "U-Układ ratalny", "T-Odroczenie terminu", "D-Opłata dodatkowa",
                                          "E-Egzekucja", "A-dodatkowa opłata", "K-Przypisy pokontrolne"}));
  for (QComboBox* c : {e.fundBox, e.identifierTypeBox, e.paymentTypeBox}) EXPECT_EQ(c->currentIndex(), 0);

  // Ticking "Do Bufora" offers "... i  drukuj" ticked; clearing greys it.
  e.workingCopyBox->click();
  EXPECT_TRUE(e.alsoPrintBox->isEnabled());
  EXPECT_EQ(e.alsoPrintBox->checkState(), Qt::Checked);
  e.workingCopyBox->click();
  EXPECT_FALSE(e.alsoPrintBox->isEnabled());
  EXPECT_EQ(e.alsoPrintBox->checkState(), Qt::PartiallyChecked);
}

// The declaration's unlabelled boxes say what they hold.
TEST_F(ZusScreenTest, TheDeclarationBoxesSayWhatTheyHold) {
  ZusWindow& w = otworz();
  EXPECT_EQ(w.declarationYearBox->accessibleName(), QStringLiteral("Rok deklaracji (RRRR)"));
  EXPECT_EQ(w.declarationMonthBox->accessibleName(), QStringLiteral("Miesiąc deklaracji (MM)"));
  EXPECT_EQ(w.declarationMonthBox->toolTip(), w.declarationMonthBox->accessibleName());
  EXPECT_FALSE(w.declarationNumberBox->accessibleName().isEmpty());
}

TEST_F(ZusScreenTest, TheIdentifierFollowsItsTypeAndThePayerPickedInMode4) {
  domyslna_firma();
  ZusWindow& e = otworz();
  e.identifierTypeBox->setCurrentIndex(1);
  EXPECT_EQ(bez_skrotu(e.identifierLabel->text()), "Pesel");
  EXPECT_EQ(e.identifierBox->text(), "80010112340");
  e.identifierTypeBox->setCurrentIndex(2);
  EXPECT_EQ(bez_skrotu(e.identifierLabel->text()), "Dowód osobisty");
  EXPECT_TRUE(e.identifierBox->text().isEmpty());

  // The payer button opens the own companies for the ZUS payer.
  StandInContractorList lista;
  e.payerPickButton->click();
  EXPECT_EQ(lista.cele, std::vector<ContractorPurpose>{ContractorPurpose::ZusPayer});

  // "Użyj" hands the row over; the identifier of a card type stays.
  e.identifierBox->setText("ABC123");
  Contractor p;
  p.id1 = 9;
  p.nazwa = "Nowak";
  p.kod = "00-950";
  p.miejscowosc = "Warszawa";
  p.ulica = "Polna";
  p.numerdomu = "1";
  p.nip = "5260001122";
  p.lk = "99";
  p.nr_banku = "11402004";
  p.rachunek = "9999";
  ASSERT_TRUE(lista.uzyj(p));
  EXPECT_EQ(e.payerNameBox->text(), "Nowak");
  EXPECT_EQ(e.payerNameContBox->text(), "00-950 Warszawa Polna 1");
  EXPECT_EQ(e.payerIdBox->text(), "9");
  EXPECT_EQ(e.payerCheckDigitsBox->text() + e.payerBankBox->text() + e.payerAccountBox->text(), "99114020049999");
  EXPECT_EQ(e.identifierBox->text(), "ABC123");
}

TEST_F(ZusScreenTest, DepositSpellsTheAmountInPlaceOfThePayersAccount) {
  domyslna_firma();
  ZusWindow& e = otworz();
  e.depositOption->click();
  EXPECT_EQ(stan_zus_us().tryb_wplaty_zus, PaymentMode::Deposit);
  EXPECT_EQ(e.payerAccountBox->text(), "zer* 00/100");
  EXPECT_TRUE(e.payerCheckDigitsBox->text().isEmpty());
  EXPECT_TRUE(e.payerBankBox->text().isEmpty());
  EXPECT_TRUE(e.payerCheckDigitsBox->isReadOnly());
  EXPECT_TRUE(e.payerBankBox->isReadOnly());

  // Typed keys go through the amount filter and spell at once; leaving the
  // field writes two decimals.
  e.amountBox->selectAll();
  QTest::keyClicks(e.amountBox, "12a.5");
  EXPECT_EQ(e.amountBox->text(), "12,5");
  EXPECT_EQ(e.payerAccountBox->text(), "jed*dwa* 5/100");
  wyjdz(e.amountBox);
  EXPECT_EQ(e.amountBox->text(), "12,50");
  EXPECT_EQ(e.payerAccountBox->text(), "jed*dwa* 50/100");

  // Back to transfer: the payer's account again.
  e.transferOption->click();
  EXPECT_EQ(stan_zus_us().tryb_wplaty_zus, PaymentMode::Transfer);
  EXPECT_EQ(e.payerCheckDigitsBox->text() + "|" + e.payerBankBox->text() + "|" + e.payerAccountBox->text(),
            "38|10201026|0000111122223333");
  EXPECT_FALSE(e.payerCheckDigitsBox->isReadOnly());

  // Without a payer the account becomes empty.
  e.przypisz_odbiorce(Contractor{});
  e.depositOption->click();
  e.transferOption->click();
  EXPECT_TRUE(e.payerAccountBox->text().isEmpty());
  EXPECT_TRUE(msgs.shown.empty());
}

TEST_F(ZusScreenTest, AnAmountThatIsNoAmountIsRefusedOnLeavingTheField) {
  ZusWindow& e = otworz();
  e.amountBox->setText("1,2,3");
  wyjdz(e.amountBox);
  EXPECT_EQ(e.amountBox->text(), "0,00");
  ASSERT_EQ(msgs.texts_shown(), QStringList{"Zły format kwoty - powinien być np. taki: 9999,99"});
}

TEST_F(ZusScreenTest, StoringToTheBufferWithoutPrintingNeedsNoCheckAndKeepsTheNipDigits) {
  ZusWindow& e = otworz();
  e.workingCopyBox->click();
  e.alsoPrintBox->click();
  ASSERT_EQ(e.alsoPrintBox->checkState(), Qt::Unchecked);
  e.nipBox->setText("123-456-78-90");
  e.fundBox->setCurrentIndex(2);
  e.identifierTypeBox->setCurrentIndex(3);
  e.paymentTypeBox->setCurrentIndex(7);
  e.txtNrDecyzji->setText("  DEC 12  ");
  wpisz(e.amountBox, "250");
  e.printButton->click();

  EXPECT_EQ(msgs.texts_shown(), QStringList{"Przelew został zapisany do bufora bez wydruku"});
  EXPECT_EQ(dialogi, 0);
  const QVariantMap r = db_row("SELECT * FROM kartotekazus");
  EXPECT_TRUE(r["nazwaplatnik"].isNull());
  EXPECT_EQ(r["nipplatnik"].toString(), "1234567890");
  EXPECT_EQ(r["rachkontozus"].toString(), "73101010230000261395300000");
  EXPECT_TRUE(r["lkkontozus"].isNull());
  EXPECT_EQ(r["iduzup"].toString(), "2");
  EXPECT_EQ(r["typwplaty"].toString(), "K");
  EXPECT_EQ(r["nrdecyzji"].toString(), "DEC 12");
  EXPECT_EQ(r["kwota"].toString(), "250,00");
  EXPECT_EQ(r["data"].toString(), "2009-03-05");
  EXPECT_EQ(r["bufor"].toInt(), 1);
  EXPECT_EQ(r["id_platnik"].toInt(), 0);
}

TEST_F(ZusScreenTest, ThePrintCommandChecksTheFieldsAndStopsOnlyOnTheFailingOnes) {
  struct Przypadek {
    const char* opis;
    std::function<void(ZusWindow&)> zmien;
    QStringList komunikaty;
    bool drukuje;
  };
  const std::vector<Przypadek> przypadki{
      {"complete", [](ZusWindow&) {}, {}, true},
      {"no second name line", [](ZusWindow& e) { e.payerNameContBox->clear(); }, {"Brak nazwy cd płatnika "}, true},
      {"no name", [](ZusWindow& e) { e.payerNameBox->clear(); }, {"Brak nazwy płatnika", kNiestety}, false},
      {"no NIP", [](ZusWindow& e) { e.nipBox->clear(); }, {"Brak numeru NIP", kNiestety}, false},
      {"no bank number",
       [](ZusWindow& e) { e.payerBankBox->clear(); },
       {"Brak numeru banku płatnika", kNiestety},
       false},
      {"no account",
       [](ZusWindow& e) { e.payerAccountBox->clear(); },
       {"Brak numeru banku płatnika", kNiestety},
       false},
      // A deposit needs neither the bank number nor the account.
      {"deposit",
       [](ZusWindow& e) {
         e.depositOption->click();
         e.payerAccountBox->clear();
       },
       {},
       true},
      // An empty amount is no amount: nothing is printed.
      {"no amount", [](ZusWindow& e) { e.amountBox->clear(); }, {kZlyFormatKwoty}, false},
  };
  domyslna_firma();
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    msgs.shown.clear();
    dialogi = 0;
    ZusWindow& e = otworz();
    zadanie = PrintJob{};
    e.boxedPrintBox->setChecked(true);
    p.zmien(e);
    e.printButton->click();
    EXPECT_EQ(msgs.texts_shown(), p.komunikaty);
    if (!p.komunikaty.isEmpty()) {
      EXPECT_EQ(msgs.shown[0].title, "Złe dane");
    }
    EXPECT_EQ(dialogi, p.drukuje ? 1 : 0);
    EXPECT_EQ(e.isEnabled(), !p.drukuje);
    EXPECT_EQ(zadanie.kind, p.drukuje ? DocumentKind::Zus : DocumentKind::Transfer);
    if (p.drukuje) {
      EXPECT_TRUE(zadanie.zus.cells);
      EXPECT_EQ(stan_zus_us().biezacy_zus.nazwaplatnik, "Firma Kowalski");
      EXPECT_EQ(stan_zus_us().biezacy_zus.nipplatnik, "1234567890");
      EXPECT_EQ(stan_zus_us().biezacy_zus.bufor, DocumentState::Approved);
    }
  }
  EXPECT_EQ(db_count("kartotekazus"), 0);
}

TEST_F(ZusScreenTest, ATemplateTakesTheZusAccountFromTheSettingsAndTheFundAsItsPurpose) {
  for (const bool ustawione : {false, true}) {
    SCOPED_TRACE(ustawione ? "set" : "0");
    zapisz_ini("zus", "lkzus", ustawione ? "83" : "0", ini());
    zapisz_ini("zus", "kontozus", ustawione ? "101010230000261395100000" : "0", ini());
    msgs.shown.clear();
    ZusWindow& e = otworz();
    e.payerNameBox->setText("Firma");
    e.fundBox->setCurrentIndex(1);
    e.txtNrDecyzji->setText("NIE");
    e.cyclicButton->click();
    EXPECT_EQ(msgs.texts_shown(), QStringList{"Przelew został zapisany do cyklicznych"});
    const QVariantMap r = db_row("SELECT * FROM kartotekazuscykl ORDER BY nr_id DESC");
    EXPECT_EQ(r["lkkontozus"].toString(), ustawione ? "83" : "");
    EXPECT_EQ(r["rachkontozus"].isNull(), !ustawione);
    EXPECT_EQ(r["celkontozus"].toString(), "78101010230000261395200000");
    EXPECT_TRUE(r["nrdecyzji"].isNull());
    EXPECT_EQ(r["nazwaplatnik"].toString(), "Firma");
  }
  EXPECT_EQ(db_count("kartotekazus"), 0);
}

TEST_F(ZusScreenTest, AStoredDocumentReopensWithItsCodesAndPayerAndIsStoredAgainAlike) {
  stan().baza_danych.exec(
      "INSERT INTO kartotekazus (data, rachkontozus, nazwaplatnik, nazwacdplatnik, nipplatnik, lkplatnik, "
      "bankplatnik, rachunekplatnik, iduzup, numeriduzup, typwplaty, kwota, nrdecyzji, id_platnik, bufor) "
      "VALUES ('2008-12-01', '68101010230000261395400000', 'Stara', 'Adres', '111', '22', '33333333', '44', "
      "'1', 'AB1234', 'E', '10,00', 'T/1', 77, 1)");
  domyslna_firma();
  zarejestruj_ekrany_zus_tax();
  ASSERT_TRUE(ekrany::otworz("newzus"));
  ZusWindow* e = ZusWindow::otwarty();
  ASSERT_TRUE(e);
  ekran.reset(e);
  e->pokaz_dialog_wydruku = [this](ZusWindow*, PrintJob z) {
      ++dialogi;
      zadanie = std::move(z);
    };

  ZusRecord().edytuj_wybrany(db_row("SELECT nr_id FROM kartotekazus")["nr_id"].toInt());
  EXPECT_EQ(e->fundBox->currentIndex(), 3);
  EXPECT_EQ(e->identifierTypeBox->currentIndex(), 2);
  EXPECT_EQ(bez_skrotu(e->identifierLabel->text()), "Dowód osobisty");
  EXPECT_EQ(e->paymentTypeBox->currentIndex(), 5);
  EXPECT_EQ(e->identifierBox->text(), "AB1234");
  EXPECT_EQ(e->payerNameBox->text(), "Stara");
  EXPECT_EQ(e->dateBox->text(), "01.12.2008");
  EXPECT_EQ(e->payerIdBox->text(), "77");
  EXPECT_EQ(e->txtNrDecyzji->text(), "T/1");

  e->workingCopyBox->click();
  e->alsoPrintBox->click();
  e->printButton->click();
  const QVariantMap r = db_row("SELECT * FROM kartotekazus ORDER BY nr_id DESC");
  EXPECT_EQ(r["id_platnik"].toInt(), 77);
  EXPECT_EQ(r["rachkontozus"].toString(), "68101010230000261395400000");
  EXPECT_EQ(r["iduzup"].toString(), "1");
  EXPECT_EQ(r["typwplaty"].toString(), "E");
  EXPECT_EQ(r["numeriduzup"].toString(), "AB1234");
  EXPECT_EQ(r["data"].toString(), "2008-12-01");
}

TEST_F(ZusScreenTest, ADocumentAfterAnOpenedTemplateIsStoredWithTheFundChosenForIt) {
  stan().baza_danych.exec(
      "INSERT INTO kartotekazuscykl (data, lkkontozus, rachkontozus, celkontozus, nazwaplatnik, kwota) "
      "VALUES ('2009-01-15', '83', '101010230000261395100000', '78101010230000261395200000', 'Szablon', "
      "'20,00')");
  zarejestruj_ekrany_zus_tax();
  ekrany::otworz_dokument(1, 1, true);
  ZusWindow* e = ZusWindow::otwarty();
  ASSERT_TRUE(e);
  ekran.reset(e);
  ASSERT_EQ(e->fundBox->currentIndex(), 1);

  // The template's fund is not what this document pays.
  e->fundBox->setCurrentIndex(3);
  e->workingCopyBox->click();
  e->alsoPrintBox->click();
  // A template opens dated today: long after the funds were closed.
  e->printButton->click();
  EXPECT_EQ(db_count("kartotekazus"), 0);
  ASSERT_EQ(msgs.shown.size(), 1u);
  EXPECT_TRUE(msgs.shown[0].text.contains("zamknięto 1 stycznia 2018"));
  e->dateBox->setText("05.03.2009");
  e->printButton->click();
  const QVariantMap r = db_row("SELECT * FROM kartotekazus");
  EXPECT_EQ(r["rachkontozus"].toString(), "68101010230000261395400000");
  EXPECT_EQ(r["celkontozus"].toString(), "68101010230000261395400000");
  EXPECT_TRUE(r["lkkontozus"].isNull());

  // A later document of another fund keeps nothing of either.
  e->fundBox->setCurrentIndex(0);
  e->printButton->click();
  const QVariantMap r2 = db_row("SELECT * FROM kartotekazus ORDER BY nr_id DESC");
  EXPECT_EQ(r2["rachkontozus"].toString(), "83101010230000261395100000");
  EXPECT_EQ(r2["celkontozus"].toString(), "83101010230000261395100000");
}

TEST_F(ZusScreenTest, TheRegisterReopensADocumentOrATemplateOnTheScreen) {
  stan().baza_danych.exec(
      "INSERT INTO kartotekazus (data, kwota, nazwaplatnik, bufor) VALUES ('2009-03-01', '10,00', "
      "'Dokument', 1)");
  stan().baza_danych.exec(
      "INSERT INTO kartotekazuscykl (data, kwota, nazwaplatnik, bufor) VALUES ('2009-01-15', '20,00', "
      "'Szablon', "
      "0)");
  zarejestruj_ekrany_zus_tax();
  const struct {
    bool cykl;
    const char* nazwa;
    const char* kwota;
  } przypadki[] = {{false, "Dokument", "10,00"}, {true, "Szablon", "20,00"}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    QWidget* w = ekrany::otworz_dokument(1, 1, p.cykl);
    ZusWindow* e = ZusWindow::otwarty();
    ASSERT_TRUE(e);
    if (ekran.get() != e) ekran.reset(e);
    EXPECT_EQ(w, e);
    EXPECT_EQ(e->payerNameBox->text(), p.nazwa);
    EXPECT_EQ(e->amountBox->text(), p.kwota);
  }
}

// The register's print of several documents asks the screen for the print
// job of a stored document: it is loaded and checked as "Drukuj" checks it,
// stored approved after printing, with no print dialog and nothing stored
// now, even with "Do Bufora" ticked and its print unticked.
TEST_F(ZusScreenTest, AStoredDocumentIsPreparedForAPrintWithoutItsDialog) {
  stan().baza_danych.exec(
      "INSERT INTO kartotekazus (data, rachkontozus, nazwaplatnik, nazwacdplatnik, nipplatnik, lkplatnik, "
      "bankplatnik, rachunekplatnik, iduzup, numeriduzup, typwplaty, kwota, nrdecyzji, id_platnik, bufor) "
      "VALUES ('2008-12-01', '68101010230000261395400000', 'Stara', 'Adres', '1234563218', '22', '33333333', "
      "'44', '1', 'AB1234', 'E', '10,00', 'T/1', 77, 1)");
  zarejestruj_ekrany_zus_tax();
  ASSERT_TRUE(ekrany::otworz("newzus"));
  ZusWindow* e = ZusWindow::otwarty();
  ASSERT_TRUE(e);
  ekran.reset(e);
  e->pokaz_dialog_wydruku = [this](ZusWindow*, PrintJob z) {
      ++dialogi;
      zadanie = std::move(z);
    };
  e->workingCopyBox->click();
  e->alsoPrintBox->click();
  ASSERT_TRUE(e->workingCopyBox->isChecked());
  ASSERT_EQ(e->alsoPrintBox->checkState(), Qt::Unchecked);

  EXPECT_TRUE(ekrany::przygotuj_wydruk_dokumentu(1, 1, zadanie)) << msgs.texts_shown().join('\n').toStdString();
  EXPECT_EQ(dialogi, 0);
  EXPECT_EQ(db_row("SELECT COUNT(*) AS n FROM kartotekazus")["n"].toInt(), 1);
  EXPECT_EQ(zadanie.kind, DocumentKind::Zus);
  EXPECT_EQ(stan_zus_us().biezacy_zus.nazwaplatnik, "Stara");
  EXPECT_EQ(stan_zus_us().biezacy_zus.bufor, DocumentState::Approved);
}

TEST_F(ZusScreenTest, TheCalendarWritesTheClickedDayAndClosingClearsThePayer) {
  domyslna_firma();
  ZusWindow& e = otworz();
  EXPECT_FALSE(e.calendar->isVisible());
  EXPECT_EQ(e.calendar->monthShown(), 3);
  EXPECT_EQ(e.calendar->yearShown(), 2009);
  e.calendarButton->click();
  EXPECT_TRUE(e.calendar->isVisible());
  Q_EMIT e.calendar->clicked(QDate(2009, 3, 17));
  EXPECT_EQ(e.dateBox->text(), "17.03.2009");
  EXPECT_FALSE(e.calendar->isVisible());

  // A date field that holds no date stops the print command with the error box.
  e.dateBox->setText("32.13.2009");
  e.printButton->click();
  EXPECT_EQ(dialogi, 0);
  ASSERT_EQ(msgs.shown.size(), 1u);
  EXPECT_TRUE(msgs.shown[0].text.endsWith("; Klasa: frmWystawZus;Funkcja:command3_click"));
  EXPECT_TRUE(e.isEnabled());

  ASSERT_FALSE(e.platnik().nazwa.isEmpty());
  e.close();
}

TEST_F(ZusScreenTest, AWrongAccountOrIdentifierIsMarkedAtOnceAndNieKeepsItFromPrinterAndDatabase) {
  domyslna_firma();
  zapisz_ini("wydruk", "uzywacbufora", "0", ini());
  ZusWindow& e = otworz();
  auto* konto = e.findChild<NumberStatusLabel*>("StanKontaPlatnika");
  auto* identyfikator = e.findChild<NumberStatusLabel*>("StanIdentyfikatora");
  ASSERT_TRUE(konto && identyfikator);
  EXPECT_FALSE(konto->blad());
  EXPECT_FALSE(konto->text().isEmpty());
  EXPECT_FALSE(identyfikator->blad());

  // Every keystroke is judged.
  e.payerAccountBox->setText("000011112222");
  EXPECT_EQ(konto->text(), "za mało cyfr");
  e.payerAccountBox->setText("0000111122223333");
  QTest::keyClick(e.payerCheckDigitsBox, Qt::Key_Backspace);
  QTest::keyClicks(e.payerCheckDigitsBox, "9");
  EXPECT_TRUE(konto->blad());
  EXPECT_EQ(konto->text(), "błędne cyfry kontrolne");

  // The identifier by its type: a REGON, a PESEL; an identity card has no check.
  e.identifierBox->setText("351234567");
  EXPECT_EQ(identyfikator->text(), "błędna cyfra kontrolna");
  e.identifierTypeBox->setCurrentIndex(1);
  EXPECT_EQ(e.identifierBox->text(), "80010112340");
  EXPECT_FALSE(identyfikator->blad());
  e.identifierBox->setText("8001011234");
  EXPECT_EQ(identyfikator->text(), "za mało cyfr");
  e.identifierTypeBox->setCurrentIndex(2);
  e.identifierBox->setText("ABC 123456");
  EXPECT_FALSE(identyfikator->blad());
  EXPECT_TRUE(identyfikator->text().isEmpty());
  e.identifierTypeBox->setCurrentIndex(0);
  e.identifierBox->setText("351234567");

  // Printing asks about the account; "Nie" (also the unscripted answer) prints nothing.
  e.amountBox->setText("100,00");
  e.printButton->click();
  ASSERT_EQ(msgs.shown.size(), 1u);
  EXPECT_EQ(msgs.shown[0].text,
            "Numer rachunku 39 1020 1026 0000 1111 2222 3333 jest błędny. Drukować mimo to?");
  EXPECT_EQ(dialogi, 0);
  EXPECT_TRUE(e.isEnabled());

  // Storing without printing asks about the account, then the identifier.
  e.workingCopyBox->setChecked(true);
  e.alsoPrintBox->setChecked(false);
  msgs.shown.clear();
  msgs.yesNo = {true, false};
  e.printButton->click();
  EXPECT_EQ(msgs.texts_shown(),
            (QStringList{"Numer rachunku 39 1020 1026 0000 1111 2222 3333 jest błędny. Zapisać mimo to?",
                         "Błędny numer:\nREGON 351234567: błędna cyfra kontrolna\nZapisać mimo to?"}));
  e.cyclicButton->click();
  EXPECT_EQ(db_count("kartotekazus"), 0);
  EXPECT_EQ(db_count("kartotekazuscykl"), 0);

  // "Tak" goes on to the print dialog.
  e.workingCopyBox->setChecked(false);
  msgs.yesNo = {true};
  e.printButton->click();
  EXPECT_EQ(dialogi, 1);
  EXPECT_EQ(stan_zus_us().biezacy_zus.lkplatnik, "39");
}

}  // namespace

namespace {

// Since the fund accounts were closed (1 January 2018) the screen opens on
// the contribution account; a payer without one is told and asked for it.
class ZusScreenAfterTheFundsTest : public ZusScreenTest {
 protected:
  void SetUp() override {
    ZusScreenTest::SetUp();
    stan().data_startu = QDate(2026, 11, 15);
  }
};

TEST_F(ZusScreenAfterTheFundsTest, WithoutAnNrsItSaysSoAndTheTypedOneGoesToTheCompany) {
  const qint32 id = domyslna_firma();
  msgs.yesNo = {true};
  msgs.texts = {QStringLiteral("33 6000 0002 0260 0085 6734 6215")};
  ZusWindow& e = otworz();

  ASSERT_EQ(msgs.shown.size(), 2u);
  EXPECT_TRUE(msgs.shown[0].text.startsWith("Firma Kowalski nie ma wpisanego numeru rachunku składkowego (NRS)"));
  EXPECT_TRUE(msgs.shown[0].text.contains("zamknięto 1 stycznia 2018"));
  // Where to find it.
  EXPECT_TRUE(msgs.shown[1].text.contains("eZUS")) << msgs.shown[1].text.toStdString();
  EXPECT_TRUE(e.optNrs->isChecked());
  EXPECT_EQ(e.txtNrs->text(), "33600000020260008567346215");
  EXPECT_EQ(db_row("SELECT mnrs FROM my WHERE id1 = ?", {id})["mnrs"].toString(), "33600000020260008567346215");
  EXPECT_EQ(db_row("SELECT mnazwa FROM my WHERE id1 = ?", {id})["mnazwa"].toString(), "Firma Kowalski");

  // The next opening finds it.
  msgs.shown.clear();
  ekran.reset();
  ZusWindow& znowu = otworz();
  EXPECT_TRUE(msgs.shown.empty()) << msgs.texts_shown().join('|').toStdString();
  EXPECT_EQ(znowu.txtNrs->text(), "33600000020260008567346215");
}

TEST_F(ZusScreenAfterTheFundsTest, AFundAccountIsRefusedForANewPaymentButNotForOneBefore2018) {
  domyslna_firma();
  ZusWindow& e = otworz();  // "Nie": no NRS now
  ASSERT_EQ(msgs.shown.size(), 1u);
  EXPECT_TRUE(e.optNrs->isChecked());
  EXPECT_TRUE(e.txtNrs->text().isEmpty());
  msgs.shown.clear();

  e.optFundusze->click();
  e.fundBox->setCurrentIndex(0);
  e.amountBox->setText("500,00");
  const QString powod = "rachunki funduszy ZUS zamknięto 1 stycznia 2018 r.";
  for (QToolButton* polecenie : {e.printButton, e.cyclicButton}) {
    msgs.shown.clear();
    polecenie->click();
    ASSERT_EQ(msgs.shown.size(), 1u) << polecenie->objectName().toStdString();
    EXPECT_TRUE(msgs.shown[0].text.contains(powod)) << msgs.shown[0].text.toStdString();
  }
  msgs.shown.clear();
  e.btnEksport->click();
  ASSERT_EQ(msgs.shown.size(), 1u);
  EXPECT_TRUE(msgs.shown[0].text.contains(powod));
  EXPECT_EQ(dialogi, 0);
  EXPECT_EQ(db_count("kartotekazus") + db_count("kartotekazuscykl"), 0);

  // A payment dated before the closing still goes to its fund.
  msgs.shown.clear();
  e.dateBox->setText("29.12.2017");
  e.printButton->click();
  EXPECT_EQ(dialogi, 1) << msgs.texts_shown().join('|').toStdString();
}

}  // namespace
