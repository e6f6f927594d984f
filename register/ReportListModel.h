#pragma once

#include <QAbstractTableModel>
#include <vector>

#include "register/ReportRows.h"

// The documents of a report as its window lists them: "Data", "Kwota",
// "Kontrahent", "Tytułem", and the kind ("pzs") and "Nr ID" that the view
// keeps hidden.
class ListaRaportu : public QAbstractTableModel {
  Q_OBJECT
 public:
  enum Kolumna { Data, Kwota, Kontrahent, Tytulem, Pzs, NrId, LiczbaKolumn };

  using QAbstractTableModel::QAbstractTableModel;

  void ustaw(std::vector<WierszRaportu> wiersze);
  void wyczysc();
  const std::vector<WierszRaportu>& wiersze() const { return wiersze_; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

 private:
  std::vector<WierszRaportu> wiersze_;
};
