#pragma once

#include <QTableView>

class QHeaderView;

// A list of rows with columns: whole rows are chosen, one line a row, no
// grid, and the keys of a list (Home and End go to the first and the last
// row, Left and Right scroll). Built on a table view, which lays out rows
// by a fixed height instead of keeping a record for each row, so a list
// of a million rows costs no more to show or to scroll to its end than a
// short one.
class RowListView : public QTableView {
  Q_OBJECT
 public:
  explicit RowListView(QWidget* rodzic = nullptr);

  QHeaderView* header() const;

 protected:
  QModelIndex moveCursor(CursorAction ruch, Qt::KeyboardModifiers klawisze) override;
  void changeEvent(QEvent* e) override;

 private:
  void ustaw_wysokosc_wiersza();
};
