/*
 * Drives the collective order window over real rows in the program's database. A test stores
 * payments for one or two payers, calls otworz to show the window with March 2023 as its period,
 * and then checks the list, the totals, the print data or the bank file. Printing leaves its
 * header and lines in stan_zbiorczego, while messages to the user are collected in msgs. Payments
 * are stored before otworz, so that the opened window finds them.
 */
#include <gtest/gtest.h>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "bank/BankExportDialog.h"
#include "bank_export/StoredDocumentOrders.h"
#include "collective/CollectiveOrderWindow.h"
#include "collective/CollectiveState.h"
#include "domain/Contractor.h"
#include "storage/AppState.h"
#include "widgets/DateField.h"
#include "widgets/RowListView.h"
#include "widgets/ScreenRegistry.h"
#include "storage/SqlText.h"
#include "printing/PrintDialog.h"
#include "register/MovementList.h"
#include "register/OwnAccountFrame.h"
#include "register/ReportRows.h"
#include "tests/register/AccountFixtures.h"
#include "tests/support/OpenPrintDialog.h"
#include "tests/support/ProgramFolderFixture.h"

namespace {

// Gives each test two own companies and a start date inside the period used. The window opens on
// firma, the company created with true; inna serves to show that another payer's payments stay
// out.
class CollectiveOrderTest : public ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    stan().data_startu = QDate(2023, 3, 15);
    firma = nasza_firma("Płatnik", true);
    inna = nasza_firma("Inny płatnik", false);
  }
  // The order window is destroyed first, then leftover windows such as a print dialog are closed
  // and the registered screens cleared. The base class comes last, as the windows work on the data
  // it set up.
  void TearDown() override {
    okno.reset();
    for (QWidget* w : QApplication::topLevelWidgets()) w->close();
    ekrany::wyczysc();
    ProgramFolderTest::TearDown();
  }

  // The period is the whole of March 2023. Both end days belong to it, as the payments of the 1st
  // and the 31st in the first test show.
  void otworz() {
    okno = std::make_unique<CollectiveOrderWindow>();
    okno->show();
    okno->fromDate->ustaw_date(QDate(2023, 3, 1));
    okno->toDate->ustaw_date(QDate(2023, 3, 31));
  }

  qint32 firma = 0;
  qint32 inna = 0;
  std::unique_ptr<CollectiveOrderWindow> okno;
};

// Rows are stored in mixed order, so the expected order can only come from the window. Left out
// are the three rows given 1 as their last argument, the payment of inna and the one of 1 April.
// Most of these are for 1000,00, so a stray row would show in the totals at once. Within ZUS, the
// payment of 1 March comes before that of 2 March.
TEST_F(CollectiveOrderTest, ListsTheApprovedPaymentsOfThePayerTaxFirstThenBankThenZus) {
  zus(firma, QDate(2023, 3, 1), "30,00", "");
  przelew(firma, QDate(2023, 3, 31), "20,00", "Jan Nowak", "Faktura 1");
  zus(firma, QDate(2023, 3, 2), "40,00", "FUS");
  podatek(firma, QDate(2023, 3, 10), "10,00", "VAT-7 03/2023");
  przelew(firma, QDate(2023, 3, 5), "1000,00", "Bufor", "", 1);
  podatek(firma, QDate(2023, 3, 5), "1000,00", "Bufor", 1);
  zus(firma, QDate(2023, 3, 5), "1000,00", "Bufor", 1);
  przelew(inna, QDate(2023, 3, 5), "7,00", "Inny", "");
  przelew(firma, QDate(2023, 4, 1), "1000,00", "Kwiecień", "");
  otworz();

  const MovementList* lista = okno->Lista;
  EXPECT_EQ(kolumna(lista, MovementList::kKontrahent),
            QStringList({kUrzadSkarbowy, "Jan Nowak", kNazwaZus, kNazwaZus}));
  EXPECT_EQ(kolumna(lista, MovementList::kTytulem),
            QStringList({"VAT-7 03/2023", "Faktura 1", "", "Zus - FUS"}));
  // 10,00 + 20,00 + 30,00 + 40,00. The two sums agree because a fresh list has every row ticked.
  EXPECT_EQ(lista->Wszystkie->text(), "100,00");
  EXPECT_EQ(lista->Zaznaczone->text(), "100,00");

  // Unticking lowers only "Zaznaczone".
  lista->rowList->model()->setData(lista->rowList->model()->index(1, 0), Qt::Unchecked, Qt::CheckStateRole);
  EXPECT_EQ(lista->Wszystkie->text(), "100,00");
  // Row 1 is the transfer of 20,00 to Jan Nowak, so 100,00 falls to 80,00.
  EXPECT_EQ(lista->Zaznaczone->text(), "80,00");

  // Another payer refreshes the list at once.
  Contractor platnik;
  platnik.id1 = inna;
  platnik.nazwa = "Inny płatnik";
  okno->przepisznas(platnik);
  EXPECT_EQ(kolumna(lista, MovementList::kKontrahent), QStringList({"Inny"}));
  EXPECT_EQ(lista->Zaznaczone->text(), "7,00");
  EXPECT_TRUE(msgs.shown.empty());
}

// The start moves to 2 April while the end is still 31 March. The message appears once and the
// list keeps the row it had instead of being emptied.
TEST_F(CollectiveOrderTest, AReversedPeriodIsRefused) {
  przelew(firma, QDate(2023, 3, 5), "7,00", "Jan", "");
  otworz();
  okno->fromDate->ustaw_date(QDate(2023, 4, 2));
  EXPECT_EQ(msgs.texts_shown(), QStringList({"zły zakres dat - popraw to"}));
  EXPECT_EQ(okno->Lista->rowList->model()->rowCount(), 1);
}

// Every ticked row counts, the lines are the ticked rows with an amount;
// the screen waits for the print dialog.
TEST_F(CollectiveOrderTest, PrintTakesTheTickedRows) {
  // The four rows are an amount without decimals, a row with no amount, one that will be unticked
  // and one more after it, so the printed lines have gaps to close.
  przelew(firma, QDate(2023, 3, 5), "7", "Pierwszy", "");
  przelew(firma, QDate(2023, 3, 6), "", "Bez kwoty", "");
  przelew(firma, QDate(2023, 3, 7), "8,50", "Nie zaznaczony", "");
  przelew(firma, QDate(2023, 3, 8), "1,25", "Ostatni", "");
  otworz();
  okno->Lista->rowList->model()->setData(okno->Lista->rowList->model()->index(2, 0), Qt::Unchecked,
                                       Qt::CheckStateRole);
  QTest::mouseClick(okno->printButton, Qt::LeftButton);

  PrintDialog* dialog = otwarty_dialog_wydruku();
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->zadanie().kind, DocumentKind::Collective);
  const CollectiveHeader& n = stan_zbiorczego().zbiorczy_naglowek;
  // The row without an amount is ticked, so it is counted here although it gets no line. The sum
  // is 7,00 + 1,25.
  EXPECT_EQ(n.liczba, 3);
  EXPECT_EQ(n.suma, "8,25");
  // The header takes the last day of the period, not the start date of 15 March.
  EXPECT_EQ(n.data, QDate(2023, 3, 31));
  EXPECT_EQ(n.lk + " " + n.nr_banku + " " + n.rachunek, "12 34567890 1111222233334444");
  const std::vector<CollectiveItem>& p = stan_zbiorczego().zbiorcze_pozycje;
  // There are four items although only two payments have an amount. The row without one is
  // skipped, 1,25 moves up to second place and the remaining items stay blank.
  ASSERT_EQ(p.size(), 4u);
  EXPECT_EQ(p[0].kwota, "7,00");
  EXPECT_EQ(p[0].kontrahent, "Pierwszy");
  EXPECT_EQ(p[1].kwota, "1,25");
  EXPECT_TRUE(p[2].kwota.isEmpty());
  EXPECT_TRUE(p[3].kwota.isEmpty());

  EXPECT_FALSE(okno->isEnabled());
  // Cancelling the dialog is enough to give the window back; nothing has to be printed.
  dialog->cancel();
  EXPECT_TRUE(okno->isEnabled());
}

// The ticked lines go to a bank file as separate orders through the bank
// export window; an unticked line stays out of it, and a ticked one the
// checks refuse is named in the window.
TEST_F(CollectiveOrderTest, ExportTakesTheTickedLinesAsBankOrders) {
  // Numbers of the two transfers in the order they were stored: nr[0] will be exported and nr[1]
  // unticked. Both rows have full accounts for payer and payee, so the checks have no reason to
  // refuse them.
  QList<qint32> nr;
  for (const char* kwota : {"12,34", "56,78"}) {
    nr << stan()
              .baza_danych
              .exec(
                  QStringLiteral(
                      "INSERT INTO kartoteka (data, kwota, my_nazwa, my_lk, my_bank, my_konto, dost_nazwa, "
                      "dost_lk, dost_bank, dost_konto, tytulem, bufor, id_my) VALUES (?, ?, 'Płatnik', '60', "
                      "'10201026', '0000042270201111', 'Odbiorca', '46', '11402004', '0000350200000001', "
                      "'Faktura', 0, ?)"),
                  {data_sql(QDate(2023, 3, 5)), QString::fromLatin1(kwota), firma})
              .lastInsertId()
              .toInt();
  }
  // This tax payment stays ticked but is refused by the checks, which makes it the counterpart of
  // the unticked transfer.
  const qint32 bez_konta = podatek(firma, QDate(2023, 3, 6), "10,00", "VAT-7 03/2023");
  otworz();
  // Tax first, then the two transfers: the second transfer is unticked.
  ASSERT_EQ(okno->Lista->rowList->model()->rowCount(), 3);
  okno->Lista->rowList->model()->setData(okno->Lista->rowList->model()->index(2, 0), Qt::Unchecked,
                                       Qt::CheckStateRole);

  const QString plik = folder() + QStringLiteral("/zbiorcze.pli");
  QString podsumowanie;
  // The export window is modal, so the click further down does not return until it is closed. The
  // timer must therefore be set before the click; it fires inside the dialog's own event loop,
  // reads the summary, enters the file name and saves.
  QTimer::singleShot(0, [&] {
    auto* eksport = qobject_cast<BankExportDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(eksport, nullptr);
    podsumowanie = eksport->findChild<QPlainTextEdit*>(QStringLiteral("podsumowanie"))->toPlainText();
    eksport->findChild<QLineEdit*>(QStringLiteral("plik"))->setText(plik);
    eksport->findChild<QPushButton*>(QStringLiteral("zapisz"))->click();
  });
  QTest::mouseClick(okno->eksport, Qt::LeftButton);

  // Two rows are ticked, but the tax payment of 10,00 is refused, which leaves one order of 12,34.
  EXPECT_TRUE(podsumowanie.startsWith(QStringLiteral("Zleceń w pliku: 1, na kwotę 12,34 zł.")))
      << podsumowanie.toStdString();
  EXPECT_TRUE(podsumowanie.contains(QStringLiteral("US-%1").arg(bez_konta)));
  EXPECT_FALSE(podsumowanie.contains(QStringLiteral("P-%1").arg(nr[1])));
  QFile f(plik);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // The single line ends in a line break, so the split gives that line and an empty piece after
  // it.
  EXPECT_EQ(f.readAll().split('\n').size(), 2) << "one line and the end";
  // Only the document that went into the file gets an export date. The unticked and the refused
  // one stay unmarked and can be exported later.
  EXPECT_TRUE(data_eksportu(stan().baza_danych, {DocumentKind::Transfer, nr[0]}).isValid());
  EXPECT_FALSE(data_eksportu(stan().baza_danych, {DocumentKind::Transfer, nr[1]}).isValid());
  EXPECT_FALSE(data_eksportu(stan().baza_danych, {DocumentKind::Tax, bez_konta}).isValid());

  // Nothing ticked: nothing to export.
  msgs.shown.clear();
  for (int w = 0; w < 3; ++w) {
    okno->Lista->rowList->model()->setData(okno->Lista->rowList->model()->index(w, 0), Qt::Unchecked,
                                         Qt::CheckStateRole);
  }
  // Called directly, with no timer waiting: with nothing ticked it must show the message and
  // return without opening the modal window, which would block the test.
  okno->exportToBank();
  EXPECT_EQ(msgs.texts_shown(), QStringList{"Zaznacz dokumenty, które mają trafić do pliku banku."});
}

}  // namespace
