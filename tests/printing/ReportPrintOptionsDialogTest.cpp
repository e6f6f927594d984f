#include <gtest/gtest.h>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

#include "printing/ReportPrintOptionsDialog.h"

namespace {

TEST(ReportPrintOptionsDialogTest, SelectedRowsDecideWhichRecordsArePrinted) {
  const struct {
    int zaznaczonych;
    bool biezacy, zaznaczone;
    int zakres;
  } przypadki[] = {{0, true, false, 0}, {1, true, false, 0}, {2, false, true, 1}, {40, false, true, 1}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.zaznaczonych);
    ReportPrintOptionsDialog d;
    d.inicjuj_raporty(p.zaznaczonych);
    EXPECT_EQ(d.biezacy->isEnabled(), p.biezacy);
    EXPECT_EQ(d.zaznaczone->isEnabled(), p.zaznaczone);
    EXPECT_TRUE(d.wszystkie->isEnabled());
    EXPECT_EQ(d.zakres(), p.zakres);
  }
}

TEST(ReportPrintOptionsDialogTest, OpensOnTheReportSummaryAndKeepsTheChoiceAfterDrukuj) {
  ReportPrintOptionsDialog d;
  EXPECT_EQ(d.windowTitle(), "Opcje Wydruku");
  EXPECT_EQ(d.rodzajWydruku->currentText(), "Raporty - zestawienie przelewów");
  EXPECT_EQ(d.windowModality(), Qt::ApplicationModal);
  d.inicjuj_raporty(1);
  d.rodzajWydruku->setCurrentIndex(1);
  d.wszystkie->setChecked(true);
  d.drukuj->click();
  EXPECT_EQ(d.result(), QDialog::Accepted);
  EXPECT_EQ(d.rodzaj(), 1);
  EXPECT_EQ(d.zakres(), 2);
}

}  // namespace
