#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <map>
#include <vector>

#include "contractors/ContractorListFilter.h"
#include "storage/PagedRows.h"

// A row of the contractor list as it is shown.
struct ContractorRow {
  qint32 id1 = 0;
  QString skrot;
  QString nazwa;
};

// The rows of the contractor list: the id (the list's hidden first column),
// the short name and the name. The rows a filter lets through are read from
// the table a page at a time as the view shows them (PagedRows); the rows
// added or changed on the card since are held beside them.
class ContractorListModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  enum Column { kId = 0, kSkrot = 1, kNazwa = 2 };

  using QAbstractTableModel::QAbstractTableModel;

  // Lists the rows of the table that the filter lets through, from the
  // program's database; the rows added and changed before are dropped.
  // Throws AppError, the list left empty.
  void ustaw(ContractorRecord::Table tabela, const ContractorListFilter& s);
  // Adds a row at the end of what is shown, whatever the filter, until the
  // list is set again; returns its row number.
  int dodaj_na_koncu(const ContractorRow& w);
  // Shows the row's new texts in its place, until the list is set again,
  // wherever they sort now.
  void zmien(int wiersz, const ContractorRow& w);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

 private:
  ContractorRow wiersz(int i) const;
  // The rows of the list read from the table or held in their place.
  int z_tabeli() const;
  // Leaves the row out of the pages read from now on. Throws AppError.
  void pomin(qint32 id1);

  PagedRows::Part czesc_;
  // Pages are read while the view asks for data.
  mutable PagedRows wiersze_;
  std::vector<ContractorRow> dodane_;
  // The rows changed since, held at their row number; the pages leave
  // them out, so each shows once and the others keep their places.
  std::map<int, ContractorRow> zmienione_;
};
