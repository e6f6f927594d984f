/*
 * Builds statement records in memory, with no query behind them, and compares the CSV header and
 * rows made from them with literal text.
 */
#include <gtest/gtest.h>
#include <QDate>
#include <QSqlField>

#include "register/StatementCsv.h"

namespace {

// Amounts are passed as text, so a test can give "-" for the side without a movement. The title is
// the same in each record.
QSqlRecord ruch(const QDate& data, const QString& kontrahent, const QString& wyplata, const QString& wplata) {
  QSqlRecord r;
  r.append(QSqlField(QStringLiteral("Data"), QMetaType(QMetaType::QDate)));
  for (const char* n : {"kontrahent", "tytulem", "KwotaWyplata", "KwotaWplata"})
    r.append(QSqlField(QString::fromLatin1(n), QMetaType(QMetaType::QString)));
  r.setValue(QStringLiteral("Data"), data);
  r.setValue(QStringLiteral("kontrahent"), kontrahent);
  r.setValue(QStringLiteral("tytulem"), QStringLiteral("Zapłata"));
  r.setValue(QStringLiteral("KwotaWyplata"), wyplata);
  r.setValue(QStringLiteral("KwotaWplata"), wplata);
  return r;
}

// The balance runs from the starting one over the rows; the side a
// movement is not on ("-" in the printout) stays empty.
TEST(StatementCsvTest, TheBalanceRunsOverTheRowsFromTheStartingOne) {
  const QList<QSqlRecord> wiersze{ruch(QDate(2026, 3, 1), "Hurtownia Łódź", "100,00", "-"),
                                  ruch(QDate(2026, 3, 2), "Jan Kowalski", "-", "250,50")};
  EXPECT_EQ(naglowek_csv_zestawienia(),
            (QStringList{"Data", "Kontrahent", "Tytułem", "Obciążenie", "Wpływ", "Saldo"}));
  // From -50,00 the 100,00 paid out leads to -150,00, and the 250,50 paid in then leads to 100,50.
  // Dates come out day first, with dots.
  EXPECT_EQ(wiersze_csv_zestawienia(wiersze, *Money::parse(QStringLiteral("-50,00"))),
            (std::vector<QStringList>{{"01.03.2026", "Hurtownia Łódź", "Zapłata", "100,00", "", "-150,00"},
                                      {"02.03.2026", "Jan Kowalski", "Zapłata", "", "250,50", "100,50"}}));
}

}  // namespace
