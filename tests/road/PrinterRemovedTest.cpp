/*
 * Checks what a transfer window does when the system print queue chosen in its print dialog
 * vanishes before the dialog's print button is clicked. The test adds a real queue with lpadmin,
 * fills in a transfer, opens the dialog, picks the queue, removes it and only then prints. It
 * expects a single error message, no stored row and a window that is enabled with its texts
 * intact. Without a cups-pdf PPD file, or when the queue can't be added, the test skips itself;
 * the teardown runs either way.
 */
#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QToolButton>
#include <memory>

#include "bank/Registration.h"
#include "bank/TransferWindow.h"
#include "storage/AppState.h"
#include "widgets/ScreenRegistry.h"
#include "printing/AfterPrint.h"
#include "printing/PrintingClasses.h"
#include "printing/PrintDialog.h"
#include "tests/support/DatabaseRows.h"
#include "tests/support/ProgramFolderFixture.h"
#include "tests/support/WaitFor.h"

namespace {

const QString kKolejka = QStringLiteral("Formulant_Znika");

// Returns the exit code of lpadmin, or -1 when it could not start, ran longer than 30 seconds or
// crashed, so comparing with 0 covers every kind of failure.
int lpadmin(const QStringList& argumenty) {
  QProcess p;
  p.start(QStringLiteral("lpadmin"), argumenty);
  if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit) return -1;
  return p.exitCode();
}

// Only a visible dialog counts, so null also means that the dialog has been closed.
PrintDialog* dialog_wydruku() {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (auto* d = qobject_cast<PrintDialog*>(w); d && d->isVisible()) return d;
  }
  return nullptr;
}

// A printer queue of the system that is taken away after the user chose it
// in the print dialog and before "Drukuj".
class PrinterRemovedTest : public ProgramFolderTest {
 protected:
  void TearDown() override {
    // An assertion that ends the test early can leave the dialog open.
    if (PrintDialog* d = dialog_wydruku()) delete d;
    okno.reset();
    // Usually the test has removed the queue already, so the exit code is ignored; the call
    // matters when the test stopped before that.
    lpadmin({QStringLiteral("-x"), kKolejka});
    wyczysc_klasy_wydruku();
    wyczysc_po_wydruku_dokumentu();
    ekrany::wyczysc();
    ProgramFolderTest::TearDown();
  }

  std::unique_ptr<TransferWindow> okno;
};

TEST_F(PrinterRemovedTest, PrintingToAQueueThatIsGoneSaysSoStoresNothingAndGivesTheScreenBack) {
  const QStringList ppd =
      QDir(QStringLiteral("/usr/share/ppd/cups-pdf")).entryList({QStringLiteral("*.ppd")}, QDir::Files);
  // The empty check must stay first: it keeps ppd[0] from being read on an empty list.
  if (ppd.isEmpty() || lpadmin({QStringLiteral("-p"), kKolejka, QStringLiteral("-E"), QStringLiteral("-v"),
                                QStringLiteral("cups-pdf:/formulant"), QStringLiteral("-P"),
                                QStringLiteral("/usr/share/ppd/cups-pdf/") + ppd[0]}) != 0) {
    GTEST_SKIP() << "No CUPS scheduler to add a printer queue to (scripts/cups_pdf.sh starts one)";
  }
  zarejestruj_ekrany_bank();
  stan().data_startu = QDate(2024, 3, 15);
  okno = std::make_unique<TransferWindow>();
  okno->show();
  okno->payerNameBoxes[0]->setText(QStringLiteral("Nasza Firma"));
  okno->payerNameBoxes[1]->setText(QStringLiteral("Warszawa"));
  okno->payerAccountHeadBoxes[0]->setText(QStringLiteral("08"));
  okno->payerAccountHeadBoxes[1]->setText(QStringLiteral("10901014"));
  okno->payerAccountBox->setText(QStringLiteral("0000000112233445"));
  okno->recipientNameBoxes[0]->setText(QStringLiteral("Odbiorca"));
  okno->recipientNameBoxes[1]->setText(QStringLiteral("Adres odbiorcy"));
  okno->recipientAccountHeadBoxes[0]->setText(QStringLiteral("30"));
  okno->recipientAccountHeadBoxes[1]->setText(QStringLiteral("11402004"));
  okno->recipientAccountBox->setText(QStringLiteral("0000320201234567"));
  okno->titleBoxes[0]->setText(QStringLiteral("Faktura 9"));
  okno->amountBox->setText(QStringLiteral("80,00"));

  // The queue has to exist before this click, since the dialog is expected to list it.
  okno->printButton->click();
  PrintDialog* d = dialog_wydruku();
  ASSERT_TRUE(d);
  const auto wiersze = d->printerList()->findItems(kKolejka, Qt::MatchExactly);
  ASSERT_EQ(wiersze.size(), 1);
  d->printerList()->setCurrentItem(wiersze[0]);
  ASSERT_TRUE(msgs.shown.empty()) << msgs.texts_shown().join('|').toStdString();

  // The row stays selected in the open dialog while the queue behind it goes away.
  ASSERT_EQ(lpadmin({QStringLiteral("-x"), kKolejka}), 0);
  d->printButton()->click();

  EXPECT_EQ(msgs.texts_shown(), QStringList{"Błąd nr: 9 Opis: Brak poprawnie zainstalowanej drukarki"});
  EXPECT_EQ(db_count(QStringLiteral("kartoteka")), 0);
  EXPECT_TRUE(okno->isEnabled());
  EXPECT_EQ(okno->recipientNameBoxes[0]->text(), "Odbiorca");
  EXPECT_EQ(okno->recipientAccountBox->text(), "0000320201234567");
  EXPECT_EQ(okno->amountBox->text(), "80,00");
  // The dialog may need the event loop to go away, so this waits, and the window is then checked
  // once more.
  EXPECT_TRUE(czekaj_az([] { return dialog_wydruku() == nullptr; }));
  EXPECT_TRUE(okno->isEnabled());
}

}  // namespace
