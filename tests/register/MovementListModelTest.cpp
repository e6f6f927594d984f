#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <QSignalSpy>

#include "domain/Money.h"
#include "register/MovementListModel.h"

namespace {

// A list of more rows than a screen shows, with amounts in both kinds of
// text and one that is no amount.
std::vector<Movement> operacje(int n) {
  std::vector<Movement> w;
  for (int i = 0; i < n; ++i) {
    Movement o;
    o.data = QDate(2026, 1, 1).addDays(i % 300);
    o.kwota = i == 5 ? QStringLiteral("brak")
                     : QStringLiteral("%1,%2").arg(i % 997).arg(i % 100, 2, 10, QChar('0'));
    o.kontrahent = QStringLiteral("Kontrahent %1").arg(i);
    o.nr_id = QString::number(i + 1);
    w.push_back(o);
  }
  return w;
}

// What the view sees, made row by row: the ticked rows' count, sum and
// numbers.
struct Zaznaczenie {
  int liczba = 0;
  Money suma;
  std::vector<QString> nr_id;
};
Zaznaczenie z_wierszy(const MovementListModel& m) {
  Zaznaczenie z;
  for (int i = 0; i < m.rowCount(); ++i) {
    if (m.index(i, MovementListModel::kData).data(Qt::CheckStateRole).value<Qt::CheckState>() != Qt::Checked)
      continue;
    ++z.liczba;
    z.suma += Money::parseOrZero(m.index(i, MovementListModel::kKwota).data().toString());
    z.nr_id.push_back(m.index(i, m.kolumna_nr_id()).data().toString());
  }
  return z;
}

void zgodne(const MovementListModel& m) {
  const Zaznaczenie z = z_wierszy(m);
  ASSERT_EQ(m.liczba_zaznaczonych(), z.liczba);
  ASSERT_EQ(m.suma_zaznaczonych().units(), z.suma.units());
  std::vector<QString> nr;
  for (const Movement& o : m.zaznaczone()) nr.push_back(o.nr_id);
  ASSERT_EQ(nr, z.nr_id);
}

TEST(MovementListModelTest, TheTickedCountSumAndRowsFollowEveryTickAsRowByRow) {
  MovementListModel m(true);
  m.ustaw(operacje(3000));
  Money wszystko;
  for (const Movement& o : operacje(3000)) wszystko += Money::parseOrZero(o.kwota);
  EXPECT_EQ(m.suma().units(), wszystko.units());
  EXPECT_EQ(m.suma_zaznaczonych().units(), wszystko.units());
  zgodne(m);

  // Ticks and unticks through the view's setData, rows far apart (as if
  // scrolled between), every "tick all" and "untick all" between them.
  QRandomGenerator los(11);
  QSignalSpy zmiany(&m, &MovementListModel::zaznaczenie_zmienione);
  for (int krok = 0; krok < 400; ++krok) {
    if (krok % 100 == 50) {
      m.zaznacz_wszystkie(krok % 200 == 50);
    } else {
      const int i = los.bounded(m.rowCount());
      const bool tak = los.bounded(2) == 0;
      ASSERT_TRUE(m.setData(m.index(i, MovementListModel::kData), tak ? Qt::Checked : Qt::Unchecked,
                            Qt::CheckStateRole));
      ASSERT_EQ(m.zaznaczony(i), tak);
    }
    zgodne(m);
  }
  EXPECT_GT(zmiany.count(), 0);

  m.zaznacz_wszystkie(false);
  EXPECT_EQ(m.liczba_zaznaczonych(), 0);
  EXPECT_EQ(m.suma_zaznaczonych().units(), 0);
  m.zaznacz(2999, true);
  m.zaznacz(0, true);
  zgodne(m);

  // New rows come all ticked.
  m.ustaw(operacje(10));
  EXPECT_EQ(m.liczba_zaznaczonych(), 10);
  zgodne(m);
}

TEST(MovementListModelTest, OnlyTheDateColumnHasACheckBox) {
  MovementListModel m(false);
  m.ustaw(operacje(3));
  EXPECT_TRUE(m.flags(m.index(0, MovementListModel::kData)) & Qt::ItemIsUserCheckable);
  EXPECT_FALSE(m.flags(m.index(0, MovementListModel::kKwota)) & Qt::ItemIsUserCheckable);
  EXPECT_FALSE(m.setData(m.index(0, MovementListModel::kKwota), Qt::Unchecked, Qt::CheckStateRole));
  EXPECT_EQ(m.liczba_zaznaczonych(), 3);
  EXPECT_EQ(m.columnCount(), 5);
  EXPECT_EQ(m.headerData(4, Qt::Horizontal).toString(), "Nr ID");
}

}  // namespace
