#include <gtest/gtest.h>

#include "statement_import/MovementKey.h"
#include "statement_import/Mt940Statement.h"

namespace {

const QString kRachunek = QStringLiteral("61109010140000071219812874");

StatementMovement obciazenie(const QStringList& szczegoly) {
  StatementMovement o;
  o.data_ksiegowania = QDate(2024, 11, 5);
  o.znak = MovementSign::Debit;
  o.kwota = *Money::parse(u"1230,00");
  o.referencja_klienta = QStringLiteral("NONREF");
  o.referencja_banku = QStringLiteral("PKO000002");
  o.uzupelnienie = QStringLiteral("Ref. ż 1");
  o.szczegoly = szczegoly;
  return o;
}

// The keys are stored: a database keeps those of every earlier import, so
// the same movement must give the same key in every release, or a file
// imported again would be stored twice.
TEST(MovementKey, TheKeysOfEarlierImportsStayTheSame) {
  const StatementMovement o =
      obciazenie({QStringLiteral("020~00PRZELEW~20Zapłata za"), QStringLiteral("~21 fakturę 7/2024")});
  MovementKey klucze;
  EXPECT_EQ(klucze.klucz(kRachunek, o), "1c4b85a0af6f6c49c84a19e0aae20fd28b8779707b2cd7b8bf3af24c2ea53ce9");
  // The same movement again in one file is another one.
  EXPECT_EQ(klucze.klucz(kRachunek, o), "1153c47f0a1e7553686746c7fbe5ae841dc0a59cd580e02e7893b59c8a5bea78");

  // Another export of the bank: other line breaks and blanks, the Polish
  // letters read in another code page.
  MovementKey inny_plik;
  EXPECT_EQ(
      inny_plik.klucz(
          kRachunek, obciazenie({QStringLiteral("020~00PRZELEW~20Zap\u2502ata za~21 faktur\u00D9  7/2024")})),
      "1c4b85a0af6f6c49c84a19e0aae20fd28b8779707b2cd7b8bf3af24c2ea53ce9");
}

}  // namespace
