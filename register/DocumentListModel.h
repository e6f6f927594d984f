#pragma once

#include <QAbstractTableModel>
#include <vector>

#include "register/RegisterRows.h"

// The documents of one kind as the register and the cyclic documents window
// list them. Bank transfers: "Data", "Kwota", "Kontrahent", "Tytułem",
// "Nr ID"; ZUS payments: "Data", "Kwota", "Tytułem", "Nr ID"; tax payments:
// "Data", "Kwota", "Zobowiązanie", "Nr ID". The last column holds the
// document's nr_id and is kept hidden by the views.
class ListaDokumentow : public QAbstractTableModel {
  Q_OBJECT
 public:
  using QAbstractTableModel::QAbstractTableModel;

  // The kind whose columns are shown; the rows are dropped.
  void ustaw_rodzaj(int rodzaj);
  int rodzaj() const { return rodzaj_; }
  // The column of nr_id.
  int kolumna_nr_id() const;

  void ustaw(std::vector<WierszDokumentu> wiersze);
  void wyczysc();
  const WierszDokumentu& wiersz(int i) const { return wiersze_[static_cast<size_t>(i)]; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

 private:
  int rodzaj_ = 0;
  std::vector<WierszDokumentu> wiersze_;
};
