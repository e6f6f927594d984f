#pragma once

#include <QAbstractTableModel>
#include <optional>

#include "storage/PagedRows.h"
#include "register/RegisterRows.h"

// The mark in front of the title of a split payment.
inline const QString kZnakMpp = QStringLiteral("[MPP] ");
// The mark in front of the title of a cash deposit.
inline const QString kZnakWplaty = QStringLiteral("[WPŁATA] ");

// The documents of one kind as the register and the cyclic documents window
// list them. Bank transfers: "Data", "Kwota", "Kontrahent", "Tytułem",
// "Nr ID"; ZUS payments: "Data", "Kwota", "Tytułem", "Nr ID"; tax payments:
// "Data", "Kwota", "Zobowiązanie", "Nr ID". The last column holds the
// document's nr_id and is kept hidden by the views. The rows are read a
// page at a time as the view shows them (PagedRows). A split payment's
// title starts with kZnakMpp, a cash deposit's with kZnakWplaty; a row whose recipient account fails its
// check is red, with the tooltip "Błędny numer rachunku".
class DocumentListModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  using QAbstractTableModel::QAbstractTableModel;

  // The kind whose columns are shown; the rows are dropped.
  void ustaw_rodzaj(int rodzaj);
  int rodzaj() const { return rodzaj_; }
  // The column of nr_id.
  int kolumna_nr_id() const;

  // Lists the rows of the part from the program's database (nothing
  // without one); throws AppError.
  void ustaw(const std::optional<PagedRows::Part>& czesc);
  void wyczysc();
  // Row i; throws AppError when its page cannot be read.
  DocumentRow wiersz(int i) const;
  const PagedRows& wiersze() const { return wiersze_; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

 private:
  int rodzaj_ = 0;
  // Pages are read while the view asks for data.
  mutable PagedRows wiersze_;
};
