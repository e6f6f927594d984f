#include <gtest/gtest.h>

#include "bank/BankState.h"
#include "bank/Registration.h"
#include "widgets/ScreenRegistry.h"
#include "printing/AfterPrint.h"
#include "tests/support/DatabaseRows.h"
#include "tests/support/ProgramFolderFixture.h"

namespace {

class PrintedTransferTest : public ProgramFolderTest {
 protected:
  void TearDown() override {
    wyczysc_czynnosci_po_wydruku();
    ekrany::wyczysc();
    ProgramFolderTest::TearDown();
  }
};

TEST_F(PrintedTransferTest, ThePrintDialogStoresTheBufferAsTheScreenFilledIt) {
  zarejestruj_ekrany_bank();
  for (const StanDokumentu bufor : {StanDokumentu::KopiaRobocza, StanDokumentu::Zatwierdzony}) {
    SCOPED_TRACE(bufor_sql(bufor));
    stan_banku().bufor_dokumentu = DaneDokumentu{};
    stan_banku().bufor_dokumentu.dost_nazwa = QStringLiteral("Odbiorca %1").arg(bufor_sql(bufor));
    stan_banku().bufor_dokumentu.kwota = QStringLiteral("12,50");
    stan_banku().bufor_dokumentu.data = QDate(2024, 3, 1);
    stan_banku().bufor_dokumentu.bufor = bufor;

    ASSERT_TRUE(zapisz_po_wydruku(RodzajDokumentu::Przelew));

    const QVariantMap w = db_row(QStringLiteral("SELECT * FROM kartoteka WHERE dost_nazwa = ?"),
                                 {stan_banku().bufor_dokumentu.dost_nazwa});
    EXPECT_EQ(w.value("kwota").toString(), "12,50");
    EXPECT_EQ(w.value("bufor").toInt(), bufor_sql(bufor));
  }
  EXPECT_EQ(db_count(QStringLiteral("kartoteka")), 2);
}

}  // namespace
