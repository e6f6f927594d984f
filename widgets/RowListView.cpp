/*
 * Makes a table view behave like a plain list: the constructor switches off the grid, wrapping and
 * cell focus frame, and moveCursor gives Home, End, Left and Right their list meaning. Row height
 * comes from the font, so changeEvent works it out again when font or style changes.
 */
#include "widgets/RowListView.h"

#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace {

// The focus frame goes round no single cell: the chosen row shows where
// the keyboard stands.
class BezRamkiKomorki : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

 protected:
  void initStyleOption(QStyleOptionViewItem* opcja, const QModelIndex& indeks) const override {
    QStyledItemDelegate::initStyleOption(opcja, indeks);
    opcja->state &= ~QStyle::State_HasFocus;
  }
};

}  // namespace

RowListView::RowListView(QWidget* rodzic) : QTableView(rodzic) {
  setItemDelegate(new BezRamkiKomorki(this));
  setSelectionBehavior(SelectRows);
  setShowGrid(false);
  setWordWrap(false);
  setTabKeyNavigation(false);
  setCornerButtonEnabled(false);
  setHorizontalScrollMode(ScrollPerPixel);
  QHeaderView* boczny = verticalHeader();
  boczny->hide();
  boczny->setSectionResizeMode(QHeaderView::Fixed);
  QHeaderView* gorny = horizontalHeader();
  gorny->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  gorny->setHighlightSections(false);
  gorny->setStretchLastSection(true);
  ustaw_wysokosc_wiersza();
}

QHeaderView* RowListView::header() const { return horizontalHeader(); }

void RowListView::ustaw_wysokosc_wiersza() {
  // One line of text plus 4 pixels: a font 16 high gives rows of 20. The minimum goes first, as
  // the default may not be smaller than it.
  const int wysokosc = fontMetrics().height() + 4;
  verticalHeader()->setMinimumSectionSize(wysokosc);
  verticalHeader()->setDefaultSectionSize(wysokosc);
}

void RowListView::changeEvent(QEvent* e) {
  QTableView::changeEvent(e);
  if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange) ustaw_wysokosc_wiersza();
}

QModelIndex RowListView::moveCursor(CursorAction ruch, Qt::KeyboardModifiers klawisze) {
  QAbstractItemModel* m = model();
  const QModelIndex biezacy = currentIndex();
  switch (ruch) {
    case MoveHome:
    case MoveEnd: {
      if (!m || m->rowCount(rootIndex()) == 0) return biezacy;
      // With no current cell the leftmost visible column is taken; that lookup gives -1 when there
      // is none, hence the qMax below.
      const int kolumna = biezacy.isValid() ? biezacy.column() : horizontalHeader()->logicalIndexAt(0);
      // A model that loads its rows in parts reports just those loaded so far, so End fetches the
      // rest before counting.
      if (ruch == MoveEnd) {
        while (m->canFetchMore(rootIndex())) m->fetchMore(rootIndex());
      }
      const int wiersz = ruch == MoveHome ? 0 : m->rowCount(rootIndex()) - 1;
      return m->index(wiersz, qMax(kolumna, 0), rootIndex());
    }
    case MoveLeft:
    case MoveRight: {
      // Only the view scrolls; returning the current index unchanged keeps the chosen row and
      // cell.
      QScrollBar* pasek = horizontalScrollBar();
      pasek->triggerAction(ruch == MoveLeft ? QAbstractSlider::SliderSingleStepSub
                                            : QAbstractSlider::SliderSingleStepAdd);
      return biezacy;
    }
    default: return QTableView::moveCursor(ruch, klawisze);
  }
}
