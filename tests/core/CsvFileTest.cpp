#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

#include "core/CsvFile.h"

namespace {

// What a spreadsheet set to Polish reads: the mark of UTF-8, semicolons,
// CR LF, quotes only where the field needs them, amounts as numbers.
TEST(CsvFileTest, FieldsAsAPolishSpreadsheetReadsThem) {
  const QByteArray t = tekst_csv({"Data", "Kwota", "Kontrahent"},
                                 {{"01.03.2026", "1 234 567,50", "Spółka \"Świt\"; oddział"},
                                  {"02.03.2026", "-12,00", "Łódź\nPiotrkowska"},
                                  {"03.03.2026", "12 zł", ""}});
  ASSERT_TRUE(t.startsWith("\xEF\xBB\xBF"));
  EXPECT_EQ(QString::fromUtf8(t.mid(3)),
            QStringLiteral("Data;Kwota;Kontrahent\r\n"
                           "01.03.2026;1234567,50;\"Spółka \"\"Świt\"\"; oddział\"\r\n"
                           "02.03.2026;-12,00;\"Łódź\nPiotrkowska\"\r\n"
                           "03.03.2026;12 zł;\r\n"));
}

TEST(CsvFileTest, AFileThatCannotBeWrittenIsToldAndNothingIsLeft) {
  QTemporaryDir katalog;
  QString blad;
  EXPECT_TRUE(zapisz_plik_csv(katalog.filePath("a.csv"), "x", &blad));
  EXPECT_EQ(QFile(katalog.filePath("a.csv")).size(), 1);
  EXPECT_FALSE(zapisz_plik_csv(katalog.filePath("brak/a.csv"), "x", &blad));
  EXPECT_TRUE(blad.startsWith(QStringLiteral("Nie udało się zapisać pliku")));
  EXPECT_FALSE(QFile::exists(katalog.filePath("brak/a.csv")));
}

}  // namespace
