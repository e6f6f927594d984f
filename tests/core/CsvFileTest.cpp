#include <gtest/gtest.h>

#include "formats/CsvFile.h"

namespace {

// What a spreadsheet set to Polish reads: the mark of UTF-8, semicolons,
// CR LF, quotes only where the field needs them, amounts as numbers.
TEST(CsvFileTest, FieldsAsAPolishSpreadsheetReadsThem) {
  const QByteArray t =
      tekst_csv({"Data", "Kwota", "Kontrahent"}, {{"01.03.2026", "1 234 567,50", "Spółka \"Świt\"; oddział"},
                                                  {"02.03.2026", "-12,00", "Łódź\nPiotrkowska"},
                                                  {"03.03.2026", "12 zł", ""}});
  ASSERT_TRUE(t.startsWith("\xEF\xBB\xBF"));
  EXPECT_EQ(QString::fromUtf8(t.mid(3)),
            QStringLiteral("Data;Kwota;Kontrahent\r\n"
                           "01.03.2026;1234567,50;\"Spółka \"\"Świt\"\"; oddział\"\r\n"
                           "02.03.2026;-12,00;\"Łódź\nPiotrkowska\"\r\n"
                           "03.03.2026;12 zł;\r\n"));
}

// Texts a spreadsheet would run as a formula (a title from a statement can
// be one) go after a quote mark; numbers, negative amounts among them, stay
// numbers.
TEST(CsvFileTest, FormulaLikeTextsAreWrittenAsTextsAndAmountsAsNumbers) {
  const struct {
    const char* pole;
    const char* zapis;
  } przypadki[] = {
      {"=HYPERLINK(\"http://x\")", "\"'=HYPERLINK(\"\"http://x\"\")\""},
      {"=1+2", "'=1+2"},
      {"+48 cmd|' /C calc'!A0", "'+48 cmd|' /C calc'!A0"},
      {"-2+3", "'-2+3"},
      {"@SUM(A1:A9)", "'@SUM(A1:A9)"},
      {"\t=1", "'\t=1"},
      {"-12,50", "-12,50"},
      {"-1 234,50", "-1234,50"},
      {"+5", "+5"},
      {"-7", "-7"},
      {"Faktura =1", "Faktura =1"},
      {"-", "'-"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.pole);
    const QByteArray t = tekst_csv({"A"}, {{QString::fromUtf8(p.pole)}});
    EXPECT_EQ(QString::fromUtf8(t.mid(3)), QStringLiteral("A\r\n%1\r\n").arg(QString::fromUtf8(p.zapis)));
  }
}

}  // namespace
