#include <gtest/gtest.h>

#include "bank/BankDocument.h"
#include "bank/BankTransfer.h"
#include "tests/support/DatabaseRows.h"
#include "tests/support/ProgramFolderFixture.h"

namespace {

class PrintedTransferTest : public ProgramFolderTest {};

// What the transfer screen's print job stores after a print: the document
// as the screen filled it, a working copy or approved.
TEST_F(PrintedTransferTest, ThePrintedDocumentIsStoredAsTheScreenFilledIt) {
  for (const DocumentState bufor : {DocumentState::WorkingCopy, DocumentState::Approved}) {
    SCOPED_TRACE(bufor_sql(bufor));
    BankTransfer dokument;
    dokument.dost_nazwa = QStringLiteral("Odbiorca %1").arg(bufor_sql(bufor));
    dokument.kwota = QStringLiteral("12,50");
    dokument.data = QDate(2024, 3, 1);
    dokument.bufor = bufor;

    ASSERT_NO_THROW(BankDocument().zapisz_kartoteka(dokument));

    const QVariantMap w = db_row(QStringLiteral("SELECT * FROM kartoteka WHERE dost_nazwa = ?"),
                                 {dokument.dost_nazwa});
    EXPECT_EQ(w.value("kwota").toString(), "12,50");
    EXPECT_EQ(w.value("bufor").toInt(), bufor_sql(bufor));
  }
  EXPECT_EQ(db_count(QStringLiteral("kartoteka")), 2);
}

}  // namespace
