/*
 * Follows a tax payment to the payer's micro-account from the derivation of the number to the
 * printout, the register and the bank files. The first tests check plain functions: the account
 * built from a NIP or PESEL, and the list of form symbols paid to it. The screen tests drive a
 * TaxWindow through its boxes; a click on print either stops at a message or fills the shared
 * state, from which the forms are drawn and the record is stored. The list of symbols is shared
 * too, so a test that loads another one has to end with the built-in list in force.
 */
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <memory>

#include "bank_export/ElixirWriter.h"
#include "bank_export/Pain001Writer.h"
#include "bank_export/StoredDocumentOrders.h"
#include "domain/AccountCheck.h"
#include "domain/AccountRules.h"
#include "storage/AppState.h"
#include "storage/IniFile.h"
#include "widgets/ScreenRegistry.h"
#include "domain/TaxMicroAccount.h"
#include "printing/PrintDialog.h"
#include "printing/SystemPrintService.h"
#include "tests/support/CupsPdfQueue.h"
#include "tests/support/DatabaseRows.h"
#include "tests/zus_tax/PrintoutFixture.h"
#include "tests/zus_tax/ZusSample.h"
#include "zus_tax/Registration.h"
#include "zus_tax/TaxFormPrint.h"
#include "zus_tax/TaxFormSymbols.h"
#include "zus_tax/TaxOverprint.h"
#include "zus_tax/TaxRecord.h"
#include "zus_tax/TaxWindow.h"
#include "zus_tax/ZusTaxState.h"

namespace {

// The account is two check digits, 10100071, 222, then 2 and a NIP or 1 and a PESEL, filled with
// zeros to 26 digits. NIP 8567346215 gives 88 10100071 222 2 8567346215 00, and PESEL 44051401359
// gives 27 10100071 222 1 44051401359 0.
TEST(Mikrorachunek, IsDerivedFromTheNipOrPeselWithNrbCheckDigits) {
  const struct {
    const char* typ;
    const char* identyfikator;
    const char* konto;  // nullptr: none
  } przypadki[] = {
      {"N", "8567346215", "88101000712222856734621500"},
      {"N", "856-734-62-15", "88101000712222856734621500"},
      {"P", "44051401359", "27101000712221440514013590"},
      // A NIP with a leading zero keeps it.
      {"N", "0123456789", "63101000712222012345678900"},
      // Wrong check digit of the NIP or the PESEL, wrong length.
      {"N", "1234567890", nullptr},
      {"N", "8567346216", nullptr},
      {"P", "44051401358", nullptr},
      {"N", "856734621", nullptr},
      {"N", "", nullptr},
      // Only a NIP or a PESEL gives a micro-account.
      {"R", "8567346215", nullptr},
      {"2", "44051401359", nullptr},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(std::string(p.typ) + " " + p.identyfikator);
    const std::optional<QString> konto =
        mikrorachunek_podatkowy(QString::fromLatin1(p.typ), QString::fromUtf8(p.identyfikator));
    if (!p.konto) {
      EXPECT_FALSE(konto.has_value());
      continue;
    }
    ASSERT_TRUE(konto.has_value());
    EXPECT_EQ(*konto, p.konto);
    EXPECT_EQ(sprawdz_konto(*konto), NumberError::None);
  }
  EXPECT_EQ(grupuj_konto("88101000712222856734621500").trimmed(), "88 1010 0071 2222 8567 3462 1500");
  EXPECT_EQ(sprawdz_konto(u"89101000712222856734621500"), NumberError::WrongCheckDigits);
}

// The list shipped in data/mikrorachunek.tsv, after the Minister of
// Finance's list of payments made to the micro-account.
TEST(SymboleFormularzy, IncomeTaxesAndVatGoToTheMicroAccountOthersToTheOffice) {
  // The entry with blanks and small letters shows that the lookup trims the symbol and ignores
  // case.
  for (const char* s : {"PIT-4R", "PIT-8AR", "PIT-36", "PIT-36L", "PIT-28", "PPL", "CIT-8", "VAT-7", "VAT-7K",
                        "VAT-8", "VAT-9M", " vat-7 ", "DSF-1"}) {
    EXPECT_TRUE(na_mikrorachunek(s)) << s;
  }
  // VAT7 without the hyphen is not the listed VAT-7, and an empty or unknown symbol also counts as
  // the office's.
  for (const char* s : {"PCC-3", "SD-3", "AKC", "KP", "INNE", "", "VAT7", "XYZ"}) {
    EXPECT_FALSE(na_mikrorachunek(s)) << s;
  }
  EXPECT_EQ(symbole_formularzy_od(), QDate(2026, 1, 1));
  // Each symbol from its own day: before it, to the office's account.
  EXPECT_FALSE(na_mikrorachunek("VAT-7", QDate(2019, 12, 31)));
  // The starting day itself already counts: 31 December 2019 is still the office's, 1 January 2020
  // is not.
  EXPECT_TRUE(na_mikrorachunek("VAT-7", QDate(2020, 1, 1)));
  EXPECT_FALSE(na_mikrorachunek("DSF-1", QDate(2021, 4, 14)));
  EXPECT_TRUE(na_mikrorachunek("DSF-1", QDate(2021, 4, 15)));
}

TEST(SymboleFormularzy, AChangeOfTheRulesIsANewFile) {
  QString blad;
  // A line holds a symbol, a tab and the first day of the micro-account, or a hyphen for no such
  // day, which is kept as an invalid QDate. The hash line is skipped and the data line dates the
  // list, so five lines give three symbols.
  const auto lista = czytaj_symbole_formularzy(
      "# nowy wykaz\ndata\t2027-01-01\nVAT-7\t2020-01-01\nAKC\t2027-01-01\nPCC-3\t-\n", &blad);
  ASSERT_TRUE(lista) << blad.toStdString();
  EXPECT_EQ(lista->data, QDate(2027, 1, 1));
  ASSERT_EQ(lista->symbole.size(), 3u);
  EXPECT_EQ(lista->symbole[1].symbol, "AKC");
  EXPECT_EQ(lista->symbole[1].mikrorachunek_od, QDate(2027, 1, 1));
  EXPECT_FALSE(lista->symbole[2].mikrorachunek_od.isValid());

  const struct {
    const char* opis;
    QByteArray tresc;
  } zle[] = {
      {"no date line", "VAT-7\t2020-01-01\n"},
      {"no tab", "data\t2027-01-01\nVAT-7 2020-01-01\n"},
      {"a wrong date", "data\t2027-01-01\nVAT-7\t2020-13-01\n"},
      {"a symbol twice", "data\t2027-01-01\nVAT-7\t2020-01-01\nvat-7\t-\n"},
      {"no symbol", "data\t2027-01-01\n"},
      {"not UTF-8", "data\t2027-01-01\nPCC\xff\t-\n"},
  };
  for (const auto& z : zle) {
    // Cleared in each round, or the message of an earlier file would satisfy the check for a file
    // that reports none.
    blad.clear();
    EXPECT_FALSE(czytaj_symbole_formularzy(z.tresc, &blad)) << z.opis;
    EXPECT_FALSE(blad.isEmpty()) << z.opis;
  }

  // A newer file beside the program replaces the built-in list; an older
  // one does not.
  QTemporaryDir folder;
  // Opening for writing alone truncates the file, so a second call replaces the first list.
  // Leaving the lambda closes it, so the whole text is on disk before it is loaded.
  const auto zapisz = [&](const QByteArray& tresc) {
    QFile f(QDir(folder.path()).filePath(kPlikSymboli));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(tresc);
  };
  zapisz("data\t2027-01-01\nAKC\t2027-01-01\n");
  wczytaj_symbole_formularzy(folder.path());
  EXPECT_TRUE(na_mikrorachunek("AKC"));
  // The newer list replaces the built-in one as a whole and is not merged with it, so VAT-7, which
  // it lacks, now goes to the office.
  EXPECT_FALSE(na_mikrorachunek("VAT-7"));
  zapisz("data\t2019-01-01\nAKC\t2019-01-01\n");
  // A list of 2019 is older than the built-in one of 1 January 2026, so this load brings the
  // built-in list back. Later tests in the same process need it.
  wczytaj_symbole_formularzy(folder.path());
  EXPECT_FALSE(na_mikrorachunek("AKC"));
  EXPECT_TRUE(na_mikrorachunek("VAT-7"));
}

// The tax screen with the default own company as the payer and a chosen
// tax office, drawing the printout of what it prepared.
class TaxMicroAccountScreenTest : public PrintoutTest {
 protected:
  // The own company is stored before the window is made, because the window takes the payer's
  // data, the NIP included, from it. The print dialog is replaced by a counter, so a test can tell
  // whether a click got past the checks without opening anything.
  void SetUp() override {
    PrintoutTest::SetUp();
    stan().data_startu = QDate(2026, 12, 15);
    wstaw_domyslna_firme();
    ekran = std::make_unique<TaxWindow>();
    ekran->pokaz_dialog_wydruku = [this](TaxWindow*, PrintJob) { ++dialogi; };
    ekran->show();
    Contractor u;
    u.id1 = 41;
    u.nazwa = "Urząd Skarbowy Kraków-Podgórze";
    u.lk = "97";
    u.nr_banku = "10101270";
    u.rachunek = "0000222223000000";
    ekran->przypisz_urzad(u);
  }
  void TearDown() override {
    ekran.reset();
    PrintoutTest::TearDown();
  }
  // Joins the three account boxes, 2, 8 and 16 digits, into the 26 of the whole number; the result
  // is empty when the screen shows no account.
  QString konto_urzedu() const {
    return ekran->officeCheckDigitsBox->text() + ekran->officeBankBox->text() + ekran->officeAccountBox->text();
  }

  // Some tests put a second window here. The new one is built before the old one is destroyed, and
  // the callback set in SetUp does not carry over to it.
  std::unique_ptr<TaxWindow> ekran;
  int dialogi = 0;
};

TEST_F(TaxMicroAccountScreenTest, AVat7Of26M11IsPaidAndPrintedToThePayersMicroAccount) {
  TaxWindow& e = *ekran;
  e.identifierTypeBox->setCurrentIndex(0);
  e.identifierBox->setText("856-734-62-15");
  EXPECT_EQ(konto_urzedu(), "97101012700000222223000000");
  e.formSymbolBox->setCurrentText("VAT-7");
  EXPECT_EQ(konto_urzedu(), "88101000712222856734621500");
  EXPECT_TRUE(e.officeAccountBox->isReadOnly());
  EXPECT_EQ(e.lblMikrorachunek->text(), "Mikrorachunek podatkowy: 88 1010 0071 2222 8567 3462 1500");
  EXPECT_EQ(e.officeNameBox->text(), "Urząd Skarbowy Kraków-Podgórze");
  e.periodYearBox->setText("26");
  e.periodTypeBox->setCurrentIndex(3);
  e.periodNumberBox->setText("11");
  e.amountBox->setText("1234,5");
  e.boxedPrintBox->setChecked(true);
  e.printButton->click();
  ASSERT_EQ(dialogi, 1) << msgs.texts_shown().join("|").toStdString();

  const TaxPayment& d = stan_zus_us().biezacy_skarbowy;
  EXPECT_EQ(d.uslk + d.usbank + d.usrachunek, "88101000712222856734621500");
  EXPECT_EQ(d.rokokresu + d.typokresu + d.nrokresu, "26M11");
  constexpr double k = 4.86;
  const auto kx = [](int c) { return 10 + c * k + 1; };
  TaxFormPrint().DrukujSkarbowy(taxPrintOfState(), 10, 20, false, rys, 1, 0xC0C0FF, 0x0000A0, k, 1);
  EXPECT_EQ(w_kratkach(kx(0), 41, k, 26), "88101000712222856734621500");
  EXPECT_EQ(w_kratkach(kx(15), 50, k, 7), "1234,50");
  // The NIP was typed with hyphens and is printed as bare digits; likewise the amount typed as
  // 1234,5 came out as 1234,50.
  EXPECT_EQ(w_kratkach(kx(0), 82, k, 10), "8567346215");
  EXPECT_EQ(w_kratkach(kx(15), 82, k, 1), "N");
  EXPECT_EQ(w_kratkach(kx(19), 82, k, 5), "26M11");
  EXPECT_EQ(w_kratkach(kx(0), 91, k, 5), "VAT-7");

  // The overprint, with its calibration, puts the same into its cells.
  zapisz_ini("nadruk_us", "0", "2", ini());
  zapisz_ini("nadruk_us", "1", "3", ini());
  // Settings 2 to 10 are row offsets, here 8 times their number: the account uses number 4 at 32,
  // the identifier 9 at 72 and the symbol 10 at 80.
  for (int n = 2; n <= 10; ++n) zapisz_ini("nadruk_us", QString::number(n), QString::number(n * 8), ini());
  zapisz_ini("nadruk_us", "14", "5,08", ini());
  // Without this the characters of the full form would still be in the recording and get mixed
  // into the checks below.
  rys.clear();
  TaxOverprint().DrukujSkarbowy(taxPrintOfState(), 10, 20, false, rys, 1, 0xC0C0FF, 0, k, 1);
  // Setting 0 shifts the overprint by 2 across, setting 1 by 3 down, and setting 14 is the cell
  // pitch, so cell 15 starts at 10 + 2 + 1 + 76.2 = 89.2.
  const auto nx = [](int c) { return 10 + 2 + 1 + c * 5.08; };
  const auto ny = [](double r) { return 20 + r + 3; };
  EXPECT_EQ(w_kratkach(nx(0), ny(32), 5.08, 26), "88101000712222856734621500");
  EXPECT_EQ(w_kratkach(nx(0), ny(72), 5.08, 10), "8567346215");
  EXPECT_EQ(w_kratkach(nx(15), ny(72), 5.08, 1), "N");
  EXPECT_EQ(w_kratkach(nx(19), ny(72), 5.08, 5), "26M11");
  EXPECT_EQ(w_kratkach(nx(0), ny(80), 5.08, 5), "VAT-7");

  // Stored after printing as printed; the register reopens it alike.
  stan_zus_us().dokument_skarbowy.zapisz_kartoteka();
  const QVariantMap r = db_row("SELECT * FROM kartotekaskarbowy");
  EXPECT_EQ(r["uslk"].toString() + r["usbank"].toString() + r["usrachunek"].toString(),
            "88101000712222856734621500");
  EXPECT_EQ(r["nazwaus"].toString(), "Urząd Skarbowy Kraków-Podgórze");

  ekran = std::make_unique<TaxWindow>();
  TaxRecord zapisany;
  zapisany.edytuj_wybrany(r["nr_id"].toInt());
  ekran->wypelnij_z_kartoteki(zapisany);
  EXPECT_EQ(ekran->formSymbolBox->currentText(), "VAT-7");
  EXPECT_EQ(konto_urzedu(), "88101000712222856734621500");
  EXPECT_TRUE(ekran->officeAccountBox->isReadOnly());
}

// The screen has to remember the office's account apart from the one it shows. An identifier that
// fails its check empties the boxes and a good one puts the micro-account there, yet the later
// change to PCC-3 still brings the office's number back.
TEST_F(TaxMicroAccountScreenTest, OtherTaxesKeepTheOfficesAccountAndABadIdentifierStopsMicroPayments) {
  TaxWindow& e = *ekran;
  // The sample company's NIP 123-456-78-90 has a wrong check digit.
  ASSERT_EQ(e.identifierBox->text(), "123-456-78-90");
  e.formSymbolBox->setCurrentText("PIT-4R");
  // Empty, and not the office's account, which would take the money to the wrong place. For
  // 1234567890 the weighted sum is 230, which leaves 10 modulo 11, and no single digit can match
  // that.
  EXPECT_EQ(konto_urzedu(), "");
  EXPECT_FALSE(e.lblMikrorachunek->text().isEmpty());
  e.amountBox->setText("10,00");
  e.printButton->click();
  EXPECT_EQ(dialogi, 0);
  ASSERT_EQ(msgs.shown.size(), 1u);
  EXPECT_EQ(msgs.shown[0].title, "Złe dane");

  // A person pays by PESEL.
  e.identifierTypeBox->setCurrentIndex(2);
  e.identifierBox->setText("44051401359");
  EXPECT_EQ(konto_urzedu(), "27101000712221440514013590");

  // A tax the office collects goes to its account again.
  e.formSymbolBox->setCurrentText("PCC-3");
  EXPECT_EQ(konto_urzedu(), "97101012700000222223000000");
  EXPECT_FALSE(e.officeAccountBox->isReadOnly());
  EXPECT_TRUE(e.lblMikrorachunek->text().isEmpty());
  e.printButton->click();
  EXPECT_EQ(dialogi, 1);
}

// A new user picks no tax office: the form symbol alone makes the payment
// complete. It is stored and printed without the hint about the contractor
// list, goes into both bank files like any other order, and a PIT and a VAT
// payment read apart.
TEST_F(TaxMicroAccountScreenTest, APaymentChosenOnlyByItsSymbolIsCompleteAndExports) {
  // The window from SetUp has a tax office assigned, so a new one without it is needed, and its
  // dialog callback has to be set again.
  ekran = std::make_unique<TaxWindow>();
  ekran->pokaz_dialog_wydruku = [this](TaxWindow*, PrintJob) { ++dialogi; };
  ekran->show();
  TaxWindow& e = *ekran;
  EXPECT_TRUE(e.officeNameBox->text().isEmpty());
  e.identifierTypeBox->setCurrentIndex(0);
  e.identifierBox->setText("856-734-62-15");
  e.formSymbolBox->setCurrentText("VAT-7");
  EXPECT_EQ(konto_urzedu(), "88101000712222856734621500");
  EXPECT_EQ(e.officeNameBox->text(), "Urząd Skarbowy");
  EXPECT_EQ(e.officeNameContBox->text(), "Mikrorachunek podatkowy");
  e.periodYearBox->setText("26");
  e.periodTypeBox->setCurrentIndex(3);
  e.periodNumberBox->setText("13");
  e.amountBox->setText("1234,50");
  // With the working copy ticked and printing off, a click that passes the checks stores the
  // payment itself and opens no dialog.
  e.workingCopyBox->setChecked(true);
  e.alsoPrintBox->setChecked(false);
  e.printButton->click();
  ASSERT_EQ(msgs.texts_shown(), QStringList{"Okres: miesiąc (M) to 01–12."});
  msgs.shown.clear();
  e.periodNumberBox->setText("11");
  e.printButton->click();
  EXPECT_EQ(msgs.texts_shown(), QStringList{"Przelew został zapisany do bufora bez drukowania"});
  // The highest nr_id is the record just stored; it is read here, before the next payment moves
  // the maximum.
  const qint32 vat = db_row("SELECT max(nr_id) AS id FROM kartotekaskarbowy")["id"].toInt();

  // A PIT-4R of the month before, printed: no hint either.
  msgs.shown.clear();
  e.formSymbolBox->setCurrentText("PIT-4R");
  e.periodNumberBox->setText("10");
  e.workingCopyBox->setChecked(false);
  e.printButton->click();
  EXPECT_EQ(dialogi, 1);
  EXPECT_TRUE(msgs.shown.empty()) << msgs.texts_shown().join("|").toStdString();
  // The replaced dialog prints nothing, so the test itself does the storing that follows a print.
  stan_zus_us().dokument_skarbowy.zapisz_kartoteka();
  const qint32 pit = db_row("SELECT max(nr_id) AS id FROM kartotekaskarbowy")["id"].toInt();
  ASSERT_NE(vat, pit);

  QList<PaymentOrder> zlecenia;
  for (const qint32 nr : {vat, pit}) {
    const auto z = zlecenie_z_dokumentu(stan().baza_danych, {DocumentKind::Tax, nr});
    ASSERT_TRUE(z.has_value());
    EXPECT_EQ(z->odbiorca.nazwa, "Urząd Skarbowy");
    EXPECT_EQ(z->odbiorca.rachunek, "88101000712222856734621500");
    zlecenia << *z;
  }
  EXPECT_EQ(zlecenia[0].podatek.okres, "26M11");
  EXPECT_EQ(zlecenia[1].podatek.okres, "26M10");
  // Elixir-O as the banks' descriptions lay out a tax transfer, and
  // pain.001 as the Polish banks take it.
  const ExportResult elixir = eksport_elixir(zlecenia);
  EXPECT_EQ(elixir.zapisane, 2);
  EXPECT_TRUE(elixir.pominiete.isEmpty());
  EXPECT_TRUE(elixir.plik.contains("26M11"));
  EXPECT_TRUE(elixir.plik.contains("26M10"));
  const ExportResult pain =
      eksport_pain001(zlecenia, {QStringLiteral("FORMULANT-1"), QDateTime(QDate(2026, 12, 15), QTime(9, 0))});
  EXPECT_EQ(pain.zapisane, 2);
  const QString xml = QString::fromUtf8(pain.plik);
  EXPECT_TRUE(xml.contains("Urząd Skarbowy")) << xml.left(2000).toStdString();
  EXPECT_TRUE(xml.contains("26M11"));
}

// Goes through the real dialog and a CUPS queue and reads the words back from the PDF. Without
// such a queue the test is skipped, not failed.
TEST_F(TaxMicroAccountScreenTest, ARealPrintOfAVat7Of26M11PutsTheMicroAccountOnPaper) {
  const auto kolejka = znajdz_kolejke_pdf();
  if (!kolejka)
    GTEST_SKIP() << "No CUPS-PDF printer queue: run scripts/cups_pdf.sh as root (make test does it)";
  zarejestruj_ekrany_zus_tax();
  SystemPrintService usluga;
  ASSERT_TRUE(usluga.drukarki().contains(kolejka->nazwa));
  std::unique_ptr<PrintDialog> dialog;
  // The callback only builds the dialog and returns; the test picks the printer and prints after
  // the click. It refers to locals of this test, so the window must not print once the body has
  // ended.
  ekran->pokaz_dialog_wydruku = [&](TaxWindow* e, PrintJob zadanie) {
    CallingScreen wolajacy;
    wolajacy.okno = e;
    dialog = std::make_unique<PrintDialog>(usluga, std::move(zadanie), wolajacy);
  };
  TaxWindow& e = *ekran;
  // The marker tells this print from other PDFs of the queue. The last eight digits of the
  // millisecond clock repeat only after 100000 seconds, about 28 hours.
  const QString znacznik = QStringLiteral("VAT%1").arg(QDateTime::currentMSecsSinceEpoch() % 100000000);
  e.payerNameBox->setText(znacznik);
  e.identifierTypeBox->setCurrentIndex(0);
  e.identifierBox->setText("856-734-62-15");
  e.formSymbolBox->setCurrentText("VAT-7");
  e.periodYearBox->setText("26");
  e.periodTypeBox->setCurrentIndex(3);
  e.periodNumberBox->setText("11");
  e.amountBox->setText("1234,5");
  // Whole texts, because in cells each character is placed by itself and the PDF might not give
  // back the account or the amount as one word.
  e.boxedPrintBox->setChecked(false);
  e.printButton->click();
  ASSERT_TRUE(dialog) << msgs.texts_shown().join("|").toStdString();
  dialog->printerList()->setCurrentRow(usluga.drukarki().indexOf(kolejka->nazwa));
  const QDateTime start = QDateTime::currentDateTime().addSecs(-1);
  dialog->print();
  EXPECT_TRUE(msgs.shown.empty()) << msgs.texts_shown().join("|").toStdString();

  const std::vector<PdfWord> slowa = czekaj_na_pdf(*kolejka, start, znacznik);
  ASSERT_FALSE(slowa.empty()) << "no PDF with the printed form in " << kolejka->katalog.toStdString();
  QStringList tekst;
  for (const PdfWord& s : slowa) tekst << s.text;
  // The micro-account in its three fields, the period, the form and the amount.
  for (const char* slowo : {"88", "10100071", "2222856734621500", "VAT-7", "1234,50", "8567346215"}) {
    EXPECT_TRUE(tekst.contains(QString::fromLatin1(slowo))) << slowo << ": " << tekst.join(' ').toStdString();
  }
  // Year, type and number are separate texts on paper, unlike the joined 26M11 of the order.
  EXPECT_TRUE(tekst.join(' ').contains("26 M 11")) << tekst.join(' ').toStdString();
  const QVariantMap r = db_row("SELECT * FROM kartotekaskarbowy");
  EXPECT_EQ(r["uslk"].toString() + r["usbank"].toString() + r["usrachunek"].toString(),
            "88101000712222856734621500");
}

}  // namespace
