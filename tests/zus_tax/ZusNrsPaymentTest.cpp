/*
 * Takes payments to a payer's own ZUS contribution account from the screen to paper and into the
 * database. The fixture gives the company such an account, opens the screen and connects it to the
 * real print dialog, which draws on a recording surface or on a CUPS queue. Tests then look for
 * texts on the drawn rows and compare the stored kartotekazus rows. Reopening is checked for both
 * payment modes, and the last test covers the plain functions that recognise such a payment and
 * build its title.
 */
#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPageLayout>
#include <QPointer>
#include <QRadioButton>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include "bank/Registration.h"
#include "storage/AppState.h"
#include "storage/IniFile.h"
#include "widgets/NumberStatusLabel.h"
#include "widgets/ScreenRegistry.h"
#include "printing/PrintDialog.h"
#include "printing/PrintJob.h"
#include "printing/SystemPrintService.h"
#include "tests/support/CupsPdfQueue.h"
#include "tests/support/DatabaseRows.h"
#include "tests/zus_tax/PrintoutFixture.h"
#include "tests/zus_tax/TestPrinter.h"
#include "tests/zus_tax/ZusSample.h"
#include "zus_tax/Registration.h"
#include "zus_tax/ZusPayment.h"
#include "zus_tax/ZusEntry.h"
#include "zus_tax/ZusRecord.h"
#include "zus_tax/ZusTaxState.h"
#include "zus_tax/ZusWindow.h"

namespace {

// Built as ZUS builds it: sort code 60000002, 026, the payer identifier.
const QString kNrs = QStringLiteral("33600000020260008567346215");

// The ZUS screen of an own company with its contribution account (NRS),
// printing through the print dialog onto `drukarka` or the given service.
class ZusNrsPaymentTest : public PrintoutTest {
 protected:
  void SetUp() override {
    PrintoutTest::SetUp();
    // The default title names the month before this date, so 15 December 2026 gives "Składki ZUS
    // 11/2026".
    stan().data_startu = QDate(2026, 12, 15);
    // The transfer printouts come with the bank subsystem.
    zarejestruj_ekrany_bank();
    zarejestruj_ekrany_zus_tax();
    wstaw_domyslna_firme();
    // Runs after the company is inserted, as it changes existing rows, and before a window opens,
    // because the account decides the mode the screen starts in.
    stan().baza_danych.exec(QStringLiteral("UPDATE my SET mnrs = ?"), {kNrs});
  }
  void TearDown() override {
    // The dialogs printed here are hidden, not yet deleted.
    QList<QPointer<QWidget>> dialogi;
    // Collected first and deleted afterwards, since deleting while walking the list could leave it
    // with dead pointers. A QPointer turns null if its dialog goes away together with another one.
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (qobject_cast<PrintDialog*>(w)) dialogi << w;
    }
    // The dialogs keep a pointer to the window as their calling screen, so they are deleted before
    // it.
    qDeleteAll(dialogi);
    ekran.reset();
    ekrany::wyczysc();
    PrintoutTest::TearDown();
  }

  // The service is captured by reference and used by the dialog, so it has to outlive the
  // printing.
  ZusWindow& otworz(PrintService& usluga) {
    ekran = std::make_unique<ZusWindow>();
    ekran->pokaz_dialog_wydruku = [&usluga](ZusWindow* e, PrintJob zadanie) {
      CallingScreen wolajacy;
      wolajacy.okno = e;
      auto* d = new PrintDialog(usluga, std::move(zadanie), wolajacy);
      d->setAttribute(Qt::WA_DeleteOnClose);
      // Shown without waiting, so that the click on the print button returns and the test can call
      // print() on the dialog itself.
      d->show();
    };
    ekran->show();
    return *ekran;
  }

  // A dialog that has printed is hidden but may still be among the top-level widgets. Testing
  // visibility keeps a second print in the same test from picking up the first dialog. Null means
  // that no dialog was opened.
  static PrintDialog* dialog() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (auto* d = qobject_cast<PrintDialog*>(w); d && d->isVisible()) return d;
    }
    return nullptr;
  }

  // The texts drawn along each row (by their top edge) joined in x order,
  // blanks left out: a field one character a cell reads as one text.
  static std::map<double, QString> wiersze_kratek(const std::vector<DrawCall>& wywolania) {
    std::vector<const DrawCall*> znaki;
    for (const DrawCall& c : wywolania) {
      if (c.kind == DrawCall::Kind::Text) znaki.push_back(&c);
    }
    // Drawing order need not be reading order. Sorting by x once is enough for every row, because
    // the loop below appends to the rows in that order.
    std::sort(znaki.begin(), znaki.end(), [](const DrawCall* a, const DrawCall* b) { return a->x1 < b->x1; });
    std::map<double, QString> w;
    // Rounding to hundredths puts cells of one row under one key despite tiny differences: 45.3001
    // and 45.2999 both become 45.3.
    for (const DrawCall* c : znaki)
      w[std::round(c->y1 * 100) / 100] += QString(c->text).remove(QLatin1Char(' '));
    return w;
  }
  // Blanks are removed from the wanted text just as from the rows, so "Składki ZUS 10/2026" is
  // sought as "SkładkiZUS10/2026". The result points at a key inside the map and is valid only
  // while that map is unchanged.
  static const double* wiersz_z(const std::map<double, QString>& w, const QString& tekst) {
    for (const auto& [y, t] : w) {
      if (t.contains(QString(tekst).remove(QLatin1Char(' ')))) return &y;
    }
    return nullptr;
  }

  std::unique_ptr<ZusWindow> ekran;
};

TEST_F(ZusNrsPaymentTest, APayerWithAnNrsPaysToItOnTheTransferFormAndOverprintAndItIsStoredAsZus) {
  JednaDrukarka drukarka;
  ZusWindow& e = otworz(drukarka);
  // The payer's NRS opens the NRS mode with the account filled in, marked
  // right, and the title of last month's contributions.
  EXPECT_TRUE(e.optNrs->isChecked());
  EXPECT_FALSE(e.fundBox->isVisible());
  EXPECT_EQ(e.txtNrs->text(), kNrs);
  EXPECT_EQ(e.stanNrs->text(), "rachunek składkowy ZUS");
  EXPECT_EQ(e.txtTytul->text(), "Składki ZUS 11/2026");
  // The fixed window holds the rows of either mode.
  EXPECT_LE(e.layout()->minimumSize().height(), e.height());
  e.optFundusze->setChecked(true);
  EXPECT_LE(e.layout()->minimumSize().height(), e.height());
  e.optNrs->setChecked(true);
  e.declarationYearBox->setText("2026");
  e.declarationMonthBox->setText("10");
  EXPECT_EQ(e.txtTytul->text(), "Składki ZUS 10/2026");
  e.amountBox->setText("1234,56");
  e.boxedPrintBox->setChecked(true);

  // The full form, one character a cell.
  zapisz_ini("wydruk_nadruk", "wn", "0", ini());
  e.printButton->click();
  ASSERT_TRUE(msgs.shown.empty()) << msgs.texts_shown().join("|").toStdString();
  ASSERT_TRUE(dialog());
  dialog()->print();
  ASSERT_EQ(drukarka.strona.documents().size(), 1u) << msgs.texts_shown().join("|").toStdString();
  std::map<double, QString> w = wiersze_kratek(drukarka.strona.documents()[0]);
  EXPECT_TRUE(wiersz_z(w, kNrs));
  EXPECT_TRUE(wiersz_z(w, "Zakład Ubezpieczeń Społecznych"));
  EXPECT_TRUE(wiersz_z(w, "Składki ZUS 10/2026"));
  EXPECT_TRUE(wiersz_z(w, "Firma Kowalski"));
  EXPECT_TRUE(wiersz_z(w, "1234,56"));

  // Stored as a ZUS document to the NRS, with its title.
  ASSERT_EQ(db_count("kartotekazus"), 1);
  const QVariantMap r = db_row("SELECT * FROM kartotekazus");
  // The account is written to both columns; this pair is what later marks the row as a payment to
  // the NRS and not to a fund.
  EXPECT_EQ(r["rachkontozus"].toString(), kNrs);
  EXPECT_EQ(r["celkontozus"].toString(), kNrs);
  EXPECT_EQ(r["tytul"].toString(), "Składki ZUS 10/2026");
  EXPECT_EQ(r["kwota"].toString(), "1234,56");
  // The payment uses the ordinary transfer form but must not be filed among the ordinary
  // transfers.
  EXPECT_EQ(db_count("kartoteka"), 0);

  // The overprint puts the NRS on the row its calibration says.
  zapisz_ini("wydruk_nadruk", "wn", "1", ini());
  zapisz_ini("wydruk", "rodzajnadruk", "0", ini());
  // The two calibration values add up to the expected row, 12 + 33,3 = 45,3. The second is written
  // with a decimal comma, as the settings hold it.
  zapisz_ini("parametry_nadruku", "1", "12", ini());
  zapisz_ini("parametry_nadruku", "7", "33,3", ini());
  // A fresh surface drops the first print, so that documents()[0] is the overprint.
  drukarka.strona = RecordingSurface();
  e.printButton->click();
  ASSERT_TRUE(dialog());
  dialog()->print();
  ASSERT_EQ(drukarka.strona.documents().size(), 1u);
  w = wiersze_kratek(drukarka.strona.documents()[0]);
  const double* y = wiersz_z(w, kNrs);
  ASSERT_TRUE(y);
  EXPECT_NEAR(*y, 12 + 33.3, 0.01);
  EXPECT_TRUE(wiersz_z(w, "Składki ZUS 10/2026"));
  EXPECT_EQ(db_count("kartotekazus"), 2);
}

TEST_F(ZusNrsPaymentTest, AFundDocumentReopensInTheFundModeAndAnNrsDocumentInTheNrsMode) {
  ZusPayment fundusz = przykladowy_zus();
  ZusPayment nrs = przykladowy_zus();
  nrs.rachkontozus = nrs.celkontozus = kNrs;
  nrs.tytul = "Składki ZUS 02/2009";
  // The fund document is saved first and gets the lower number, which is why min(nr_id) finds it
  // below and max(nr_id) finds the other. Saving reads from the shared biezacy_zus, so it is set
  // before each save.
  for (const ZusPayment& d : {fundusz, nrs}) {
    stan_zus_us().biezacy_zus = d;
    ASSERT_TRUE(ZusRecord().zapisz_kartoteka());
  }
  JednaDrukarka drukarka;
  ASSERT_TRUE(ekrany::otworz("newzus"));
  ekran.reset(ZusWindow::otwarty());
  ZusWindow& e = *ekran;

  // Loading a record also refills the open ZUS screen, with no further call from the test.
  ZusRecord().edytuj_wybrany(db_row("SELECT min(nr_id) AS id FROM kartotekazus")["id"].toInt());
  EXPECT_TRUE(e.optFundusze->isChecked());
  EXPECT_EQ(e.fundBox->currentIndex(), 0);

  ZusRecord().edytuj_wybrany(db_row("SELECT max(nr_id) AS id FROM kartotekazus")["id"].toInt());
  EXPECT_TRUE(e.optNrs->isChecked());
  EXPECT_EQ(e.txtNrs->text(), kNrs);
  EXPECT_EQ(e.txtTytul->text(), "Składki ZUS 02/2009");

  // Back to the old fund: stored as the fund's account, without a title.
  e.identifierBox->setText("351234565");
  e.payerCheckDigitsBox->setText("38");
  // The account and title of the reopened NRS document must not leak into the row saved now.
  e.optFundusze->setChecked(true);
  e.fundBox->setCurrentIndex(1);
  e.workingCopyBox->setChecked(true);
  e.alsoPrintBox->setChecked(false);
  e.printButton->click();
  const QVariantMap r = db_row("SELECT * FROM kartotekazus ORDER BY nr_id DESC");
  EXPECT_EQ(r["rachkontozus"].toString(), "78101010230000261395200000");
  EXPECT_TRUE(r["tytul"].toString().isEmpty());
}

TEST_F(ZusNrsPaymentTest, AWrongOrUnusualNrsIsMarkedAndAnIncompleteOneIsNotPrinted) {
  JednaDrukarka drukarka;
  ZusWindow& e = otworz(drukarka);
  e.amountBox->setText("10,00");
  // The check digits are right here, but the number does not have the form of an NRS, so it gets a
  // milder mark than the next one, whose 88 should be 87.
  e.txtNrs->setText("88101000712222856734621500");
  EXPECT_EQ(e.stanNrs->text(), "nietypowy numer rozliczeniowy dla NRS");
  e.txtNrs->setText("88600000020000008567346215");
  EXPECT_EQ(e.stanNrs->text(), "błędne cyfry kontrolne");
  e.printButton->click();
  EXPECT_EQ(msgs.texts_shown(),
            QStringList{"Numer rachunku 88 6000 0002 0000 0085 6734 6215 jest błędny. Drukować mimo to?"});
  EXPECT_FALSE(dialog());
  // Ten digits are refused outright, without the "print anyway" question that a complete but wrong
  // number gets.
  e.txtNrs->setText("8760000002");
  msgs.shown.clear();
  e.printButton->click();
  EXPECT_EQ(msgs.texts_shown(), QStringList{"Podaj numer rachunku składkowego płatnika (NRS): 26 cyfr."});
  EXPECT_FALSE(dialog());
  EXPECT_EQ(db_count("kartotekazus"), 0);
}

TEST_F(ZusNrsPaymentTest, ARealPrintThroughCupsPutsTheNrsTransferOnPaper) {
  const auto kolejka = znajdz_kolejke_pdf();
  if (!kolejka)
    GTEST_SKIP() << "No CUPS-PDF printer queue: run scripts/cups_pdf.sh as root (make test does it)";
  SystemPrintService usluga;
  ASSERT_TRUE(usluga.drukarki().contains(kolejka->nazwa));
  // A marker that changes with the time, printed as the payer's name, tells this run's PDF from
  // others. For example 1700000012345 ms gives NRS12345.
  const QString znacznik = QStringLiteral("NRS%1").arg(QDateTime::currentMSecsSinceEpoch() % 100000000);
  zapisz_ini("wydruk_nadruk", "wn", "0", ini());
  ZusWindow& e = otworz(usluga);
  e.payerNameBox->setText(znacznik);
  e.amountBox->setText("321,09");
  e.boxedPrintBox->setChecked(false);
  e.printButton->click();
  ASSERT_TRUE(msgs.shown.empty()) << msgs.texts_shown().join("|").toStdString();
  PrintDialog* d = dialog();
  ASSERT_TRUE(d);
  d->printerList()->setCurrentRow(usluga.drukarki().indexOf(kolejka->nazwa));
  // Set back by one second, so that a file time cut to whole seconds does not look older than the
  // print.
  const QDateTime start = QDateTime::currentDateTime().addSecs(-1);
  d->print();

  const std::vector<PdfWord> slowa = czekaj_na_pdf(*kolejka, start, znacznik);
  ASSERT_FALSE(slowa.empty()) << "no PDF with the printed transfer in " << kolejka->katalog.toStdString();
  QStringList tekst;
  for (const PdfWord& s : slowa) tekst << s.text;
  const QString calosc = tekst.join(QLatin1Char(' '));
  // The account may come out of the PDF as several words, so it is sought in the text joined
  // without blanks.
  const QString bez_odstepow = tekst.join(QString());
  // The text layer keeps the letters of the PDF's standard encoding only.
  EXPECT_TRUE(calosc.contains("Ubezpiecze")) << calosc.toStdString();
  EXPECT_TRUE(bez_odstepow.contains(kNrs)) << calosc.toStdString();
  EXPECT_TRUE(calosc.contains("321,09")) << calosc.toStdString();
  EXPECT_TRUE(calosc.contains("ZUS 11/2026")) << calosc.toStdString();
  EXPECT_EQ(db_count("kartotekazus"), 1);
}

TEST(PlatnoscNaNrs, OnlyAWholeAccountThatIsNoFundInBothColumnsPaysToTheNrs) {
  const struct {
    const char *lk, *rachunek, *cel;
    bool nrs;
  } przypadki[] = {
      // A document to a fund; a template with the settings' account and its fund.
      {"", "83101010230000261395100000", "83101010230000261395100000", false},
      {"83", "101010230000261395100000", "78101010230000261395200000", false},
      // Stored in the NRS mode, a document or a template.
      {"", "87600000020000008567346215", "87600000020000008567346215", true},
      // Older rows with another account and a fund name, or nothing.
      {"", "10100071222314724400000000", "FUS", false},
      {"", "", "", false},
  };
  // The check digits and the rest of the number are joined and compared with the target. In the
  // second row 83 + 1010… gives the account of one fund while the target is that of another, so it
  // is no NRS payment; in the first row both agree but name a fund.
  for (const auto& p : przypadki) {
    ZusPayment d;
    d.lkkontozus = p.lk;
    d.rachkontozus = p.rachunek;
    d.celkontozus = p.cel;
    EXPECT_EQ(platnosc_na_nrs(d), p.nrs) << p.rachunek << " " << p.cel;
  }
  // A given period wins over the date, and month 1 is padded to 01. Without one the month before
  // the date is used, so January 2026 goes back to 12/2025. Month 13 with an invalid date leaves
  // the title without a period.
  EXPECT_EQ(domyslny_tytul_nrs("2026", "1", QDate(2026, 5, 10)), "Składki ZUS 01/2026");
  EXPECT_EQ(domyslny_tytul_nrs("", "", QDate(2026, 1, 10)), "Składki ZUS 12/2025");
  EXPECT_EQ(domyslny_tytul_nrs("2026", "13", QDate()), "Składki ZUS");
}

}  // namespace
