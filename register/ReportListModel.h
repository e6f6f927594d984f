#pragma once

#include <QAbstractTableModel>
#include <vector>

#include "storage/PagedRows.h"

#include "register/ReportRows.h"

// The documents of a report as its window lists them: "Data", "Kwota",
// "Kontrahent", "Tytułem", and the kind ("pzs") and "Nr ID" that the view
// keeps hidden. The rows are read a page at a time as the view shows them
// (PagedRows). A row whose recipient account fails its check is red, with
// the tooltip "Błędny numer rachunku".
class ReportListModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  enum Column { Data, Kwota, Kontrahent, Tytulem, Pzs, NrId, LiczbaKolumn };

  using QAbstractTableModel::QAbstractTableModel;

  // Lists the report's parts from the program's database; throws
  // AppError.
  void ustaw(const ReportParts& czesci);
  void wyczysc();
  // Row i; throws AppError when its page cannot be read.
  ReportRow wiersz(int i) const;
  const PagedRows& wiersze() const { return wiersze_; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

 private:
  // Pages are read while the view asks for data.
  mutable PagedRows wiersze_;
  std::vector<int> pzs_;
};
