#include "contractors/ContractorListModel.h"

#include <iterator>

#include "domain/AppError.h"
#include "storage/AppState.h"

void ContractorListModel::ustaw(ContractorRecord::Table tabela, const ContractorListFilter& s) {
  beginResetModel();
  dodane_.clear();
  zmienione_.clear();
  czesc_ = czesc_listy(tabela, s, stan().baza_danych.engine());
  try {
    // A failed read leaves no rows.
    wiersze_.ustaw(stan().baza_danych, {czesc_});
  } catch (const AppError&) {
    endResetModel();
    throw;
  }
  endResetModel();
}

void ContractorListModel::pomin(qint32 id1) {
  const QString bez = QStringLiteral(" AND id1 <> ?");
  czesc_.warunek += bez;
  if (!czesc_.warunek_dlugi.isEmpty()) czesc_.warunek_dlugi += bez;
  czesc_.wartosci << id1;
  wiersze_.ustaw(stan().baza_danych, {czesc_});
}

int ContractorListModel::z_tabeli() const { return wiersze_.liczba() + static_cast<int>(zmienione_.size()); }

int ContractorListModel::dodaj_na_koncu(const ContractorRow& w) {
  beginResetModel();
  dodane_.push_back(w);
  // The pages read from now on must not show the new row in its place too.
  try {
    pomin(w.id1);
  } catch (const AppError&) {
    // The rows of the table are gone; the new row still shows.
    zmienione_.clear();
  }
  endResetModel();
  return rowCount() - 1;
}

void ContractorListModel::zmien(int wiersz, const ContractorRow& w) {
  if (wiersz < 0 || wiersz >= rowCount()) return;
  if (wiersz >= z_tabeli()) {
    dodane_[static_cast<size_t>(wiersz - z_tabeli())] = w;
  } else if (const auto z = zmienione_.find(wiersz); z != zmienione_.end()) {
    z->second = w;
  } else {
    // Its new texts may sort elsewhere: the pages leave it out from now on
    // and it keeps this row.
    try {
      pomin(w.id1);
    } catch (const AppError&) {
      beginResetModel();
      zmienione_.clear();
      endResetModel();
      throw;
    }
    zmienione_[wiersz] = w;
  }
  Q_EMIT dataChanged(index(wiersz, kId), index(wiersz, kNazwa));
}

ContractorRow ContractorListModel::wiersz(int i) const {
  if (i >= z_tabeli()) return dodane_[static_cast<size_t>(i - z_tabeli())];
  if (const auto z = zmienione_.find(i); z != zmienione_.end()) return z->second;
  // The held rows before it are not in the pages.
  const auto przed = std::distance(zmienione_.begin(), zmienione_.lower_bound(i));
  const QStringList& t = wiersze_.wiersz(i - static_cast<int>(przed));
  return {t.value(0).toInt(), t.value(1), t.value(2)};
}

int ContractorListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : z_tabeli() + static_cast<int>(dodane_.size());
}

int ContractorListModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 3; }

QVariant ContractorListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount() || (role != Qt::DisplayRole && role != Qt::ToolTipRole)) {
    return {};
  }
  ContractorRow w;
  try {
    w = wiersz(index.row());
  } catch (const AppError&) {
    // A page that cannot be read shows empty; the next action on the list
    // reports the fault.
    return {};
  }
  switch (index.column()) {
    case kId: return QString::number(w.id1);
    case kSkrot: return w.skrot;
    case kNazwa: return w.nazwa;
  }
  return {};
}

QVariant ContractorListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  switch (section) {
    case kSkrot: return QStringLiteral("Skrót");
    case kNazwa: return QStringLiteral("Nazwa kontrahenta");
  }
  return QString();
}
