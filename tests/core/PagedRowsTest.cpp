#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <QStringList>
#include <vector>

#include "storage/AppState.h"
#include "storage/Database.h"
#include "storage/PagedRows.h"
#include "storage/SqlEngine.h"
#include "tests/support/EngineFixture.h"

namespace {

// A table of a few pages of rows whose dates repeat (so the order by date
// needs nr_id too), in two groups; the pages read are checked against the
// same query read whole. The dates are a date column, so the keys read as
// text are bound back against the engine's own type.
class PagedRowsTest : public EngineTest {
 protected:
  static constexpr int kWierszy = 1300;

  void SetUp() override {
    EngineTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    Database& db = stan().baza_danych;
    using sqlengine::ColumnType;
    const auto typ = [&](ColumnType t) { return sqlengine::typeName(t, db.engine()); };
    db.exec(QStringLiteral("CREATE TABLE proba (nr_id %1 PRIMARY KEY, data %2, grupa %1, opis %3)")
                .arg(typ(ColumnType::Long), typ(ColumnType::Date), typ(ColumnType::Text)));
    db.exec(QStringLiteral("CREATE INDEX ix_proba_data ON proba (data)"));
    Transaction tx(db);
    QRandomGenerator los(7);
    for (int i = 1; i <= kWierszy; ++i) {
      db.exec(QStringLiteral("INSERT INTO proba (nr_id, data, grupa, opis) VALUES (?, ?, ?, ?)"),
              {i * 3, QStringLiteral("2026-01-%1").arg(1 + los.bounded(28), 2, 10, QLatin1Char('0')),
               los.bounded(10) == 0 ? 1 : 0, QStringLiteral("opis %1").arg(i)});
    }
    tx.commit();
  }

  static PagedRows::Part czesc(const QString& warunek, const QVariantList& wartosci, bool po_dacie) {
    PagedRows::Part c;
    c.kolumny = QStringLiteral("opis, data, nr_id");
    c.liczba_kolumn = 3;
    c.tabela = QStringLiteral("proba");
    c.warunek = warunek;
    c.wartosci = wartosci;
    c.klucz = po_dacie ? QStringList{QStringLiteral("data"), QStringLiteral("nr_id")}
                       : QStringList{QStringLiteral("nr_id")};
    c.pozycje_klucza = po_dacie ? std::vector<int>{1, 2} : std::vector<int>{2};
    return c;
  }

  // The rows of the parts read whole, one after another.
  static std::vector<QStringList> calosc(const std::vector<PagedRows::Part>& czesci) {
    std::vector<QStringList> w;
    for (const PagedRows::Part& c : czesci) {
      PagedRows::dla_kazdego(stan().baza_danych, c, [&](const QStringList& t) { w.push_back(t); });
    }
    return w;
  }

  // Reads the rows in the order given and compares each with the whole.
  static void porownaj(const std::vector<PagedRows::Part>& czesci, const std::vector<int>& kolejnosc) {
    const std::vector<QStringList> wzor = calosc(czesci);
    PagedRows strony;
    strony.ustaw(stan().baza_danych, czesci);
    ASSERT_EQ(strony.liczba(), static_cast<int>(wzor.size()));
    for (int i : kolejnosc) {
      ASSERT_EQ(strony.wiersz(i), wzor[static_cast<size_t>(i)]) << "row " << i;
      ASSERT_LE(strony.stron_w_pamieci(), PagedRows::kStronWPamieci);
    }
  }
};

FORMULANT_ON_BOTH_ENGINES(PagedRowsTest);

// The orders a view reads a list in: from the top, from the bottom
// upwards, jumps to both ends and to the rows either side of every page
// boundary, and at random.
std::vector<std::vector<int>> kolejnosci(int n) {
  std::vector<int> wprzod, wstecz, granice, losowo;
  for (int i = 0; i < n; ++i) wprzod.push_back(i);
  for (int i = n - 1; i >= 0; --i) wstecz.push_back(i);
  granice = {n - 1, 0, n / 2};
  for (int s = PagedRows::kWierszyStrony; s < n; s += PagedRows::kWierszyStrony) {
    for (int i : {s, s - 1, s + 1}) {
      if (i < n) granice.push_back(i);
    }
  }
  granice.push_back(n - 1);
  QRandomGenerator los(3);
  for (int i = 0; i < 3 * n; ++i) losowo.push_back(los.bounded(n));
  return {wprzod, wstecz, granice, losowo};
}

TEST_P(PagedRowsTest, PagesGiveTheRowsOfTheWholeQueryInItsOrderHoweverTheyAreRead) {
  const std::vector<std::vector<PagedRows::Part>> listy = {
      // Ordered by nr_id; the group with and without its long-list filter.
      {czesc(QStringLiteral("grupa = ?"), {0}, false)},
      {[] {
        PagedRows::Part c = czesc(QStringLiteral("grupa = ?"), {0}, false);
        c.warunek_dlugi = sqlengine::withoutIndex(QStringLiteral("grupa"), stan().baza_danych.engine()) +
                          QStringLiteral(" = ?");
        return c;
      }()},
      // Ordered by date, then nr_id.
      {czesc(QStringLiteral("data BETWEEN ? AND ?"),
             {QStringLiteral("2026-01-03"), QStringLiteral("2026-01-25")}, true)},
      // Parts after one another, an empty one and a short one among them.
      {czesc(QStringLiteral("grupa = ?"), {1}, true), czesc(QStringLiteral("grupa = ?"), {5}, true),
       czesc(QStringLiteral("data = ?"), {QStringLiteral("2026-01-10")}, false),
       czesc(QStringLiteral("grupa = ?"), {0}, true)},
  };
  for (size_t l = 0; l < listy.size(); ++l) {
    const int n = static_cast<int>(calosc(listy[l]).size());
    ASSERT_GT(n, 0);
    for (const std::vector<int>& k : kolejnosci(n)) {
      SCOPED_TRACE(testing::Message() << "list " << l);
      porownaj(listy[l], k);
    }
  }
}

TEST_P(PagedRowsTest, OnlyThePagesShownAreRead) {
  PagedRows strony;
  strony.ustaw(stan().baza_danych, {czesc(QStringLiteral("grupa >= ?"), {0}, true)});
  EXPECT_EQ(strony.przeczytane(), 0);
  strony.wiersz(0);
  EXPECT_EQ(strony.przeczytane(), PagedRows::kWierszyStrony);
  strony.wiersz(kWierszy - 1);
  EXPECT_EQ(strony.przeczytane(), PagedRows::kWierszyStrony + kWierszy % PagedRows::kWierszyStrony);
}

TEST_P(PagedRowsTest, AListOfNoRowsAndRowsRemovedSinceTheCount) {
  PagedRows strony;
  strony.ustaw(stan().baza_danych, {czesc(QStringLiteral("grupa = ?"), {7}, false)});
  EXPECT_EQ(strony.liczba(), 0);

  strony.ustaw(stan().baza_danych, {czesc(QStringLiteral("grupa >= ?"), {0}, false)});
  stan().baza_danych.exec(QStringLiteral("DELETE FROM proba"));
  EXPECT_EQ(strony.wiersz(kWierszy - 1), QStringList());
  EXPECT_EQ(strony.wiersz(0), QStringList());
}

}  // namespace
