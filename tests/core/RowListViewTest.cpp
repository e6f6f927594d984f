#include <gtest/gtest.h>
#include <QAbstractTableModel>
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include "widgets/RowListView.h"

namespace {

// Rows made up as they are asked for, as many as wanted; a part of them
// handed out at first and the rest on fetchMore.
class Liczby : public QAbstractTableModel {
 public:
  Liczby(int wierszy, int naRazie) : wierszy_(wierszy), podanych_(naRazie) {}
  int rowCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : podanych_; }
  int columnCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : 3; }
  QVariant data(const QModelIndex& i, int rola) const override {
    if (rola != Qt::DisplayRole) return {};
    return QStringLiteral("wiersz %1 kolumna %2 z długim tekstem, który nie mieści się w kolumnie")
        .arg(i.row())
        .arg(i.column());
  }
  bool canFetchMore(const QModelIndex& p) const override { return !p.isValid() && podanych_ < wierszy_; }
  void fetchMore(const QModelIndex&) override {
    const int ile = qMin(1000, wierszy_ - podanych_);
    beginInsertRows({}, podanych_, podanych_ + ile - 1);
    podanych_ += ile;
    endInsertRows();
  }

 private:
  int wierszy_;
  int podanych_;
};

struct Okno {
  explicit Okno(Liczby& m) {
    auto* uklad = new QVBoxLayout(&okno);
    widok = new RowListView(&okno);
    widok->setModel(&m);
    uklad->addWidget(widok);
    dalej = new QLineEdit(&okno);
    uklad->addWidget(dalej);
    okno.resize(300, 300);
    okno.show();
    okno.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&okno));
    widok->setFocus();
    widok->setCurrentIndex(m.index(3, 1));
  }
  int biezacy() const { return widok->currentIndex().row(); }
  QWidget okno;
  RowListView* widok;
  QLineEdit* dalej;
};

}  // namespace

TEST(WidokListyTest, KeysMoveByWholeRowsAsInAList) {
  Liczby m(1000000, 2000);
  Okno o(m);

  // End reaches the last row of the whole list, fetching what is missing.
  QTest::keyClick(o.widok, Qt::Key_End);
  EXPECT_EQ(o.biezacy(), 999999);
  EXPECT_TRUE(o.widok->selectionModel()->isRowSelected(999999, {}));
  EXPECT_LT(o.widok->verticalScrollBar()->maximum() - o.widok->verticalScrollBar()->value(), 2);
  QTest::keyClick(o.widok, Qt::Key_Home);
  EXPECT_EQ(o.biezacy(), 0);
  EXPECT_EQ(o.widok->verticalScrollBar()->value(), 0);

  // Left and Right scroll the columns and stay on the row.
  o.widok->header()->resizeSection(0, 600);
  QTest::keyClick(o.widok, Qt::Key_Right);
  EXPECT_EQ(o.biezacy(), 0);
  EXPECT_GT(o.widok->horizontalScrollBar()->value(), 0);
  QTest::keyClick(o.widok, Qt::Key_Left);
  EXPECT_EQ(o.widok->horizontalScrollBar()->value(), 0);

  QTest::keyClick(o.widok, Qt::Key_Down);
  EXPECT_EQ(o.biezacy(), 1);

  // Tab leaves the list instead of walking its cells.
  QTest::keyClick(o.widok, Qt::Key_Tab);
  EXPECT_TRUE(o.dalej->hasFocus());
}

TEST(WidokListyTest, RowsAreOneLineOfTheFontAndTextsAreCutNotWrapped) {
  Liczby m(10, 10);
  Okno o(m);
  const int wysokosc = o.widok->rowHeight(0);
  EXPECT_GE(wysokosc, o.widok->fontMetrics().height());
  EXPECT_LT(wysokosc, 2 * o.widok->fontMetrics().height());
  EXPECT_FALSE(o.widok->wordWrap());
  EXPECT_FALSE(o.widok->verticalHeader()->isVisible());
  EXPECT_FALSE(o.widok->showGrid());

  // A larger font makes taller rows.
  QFont wieksza = o.widok->font();
  wieksza.setPointSizeF(wieksza.pointSizeF() * 2);
  o.widok->setFont(wieksza);
  EXPECT_GT(o.widok->rowHeight(0), wysokosc);
}
