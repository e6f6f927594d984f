#pragma once

#include <QAbstractTableModel>
#include <vector>

#include "contractors/ContractorListFilter.h"

// The rows of the contractor list: the id (the list's hidden first column),
// the short name and the name. It holds the rows read from the table and
// shows those a filter lets through.
class KontrahenciModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  enum Kolumna { kId = 0, kSkrot = 1, kNazwa = 2 };

  using QAbstractTableModel::QAbstractTableModel;

  // New rows read from the table, shown through the filter.
  void ustaw(ListaKontrahentow lista, const Sito& s);
  // The same rows through another filter.
  void filtruj(const Sito& s);
  // Adds a row at the end of what is shown, whatever the filter; returns
  // its row number.
  int dodaj_na_koncu(const ListaKontrahentow::Wiersz& w);
  // Replaces the shown row.
  void zmien(int wiersz, const ListaKontrahentow::Wiersz& w);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

 private:
  ListaKontrahentow lista_;
  // Indices into lista_ of the shown rows.
  std::vector<int> widoczne_;
};
