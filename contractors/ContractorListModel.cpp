#include "contractors/ContractorListModel.h"

#include "core/AppError.h"
#include "core/AppState.h"

void KontrahenciModel::ustaw(ContractorRecord::Tabela tabela, const Sito& s) {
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

int KontrahenciModel::dodaj_na_koncu(const WierszKontrahenta& w) {
  beginResetModel();
  dodane_.push_back(w);
  // The pages read from now on must not show the new row in its place too.
  const QString bez = QStringLiteral(" AND id1 <> ?");
  czesc_.warunek += bez;
  if (!czesc_.warunek_dlugi.isEmpty()) czesc_.warunek_dlugi += bez;
  czesc_.wartosci << w.id1;
  try {
    wiersze_.ustaw(stan().baza_danych, {czesc_});
  } catch (const AppError&) {
    // The rows of the table are gone; the new row still shows.
    zmienione_.clear();
  }
  endResetModel();
  return rowCount() - 1;
}

void KontrahenciModel::zmien(int wiersz, const WierszKontrahenta& w) {
  if (wiersz < 0 || wiersz >= rowCount()) return;
  const int z_tabeli = wiersze_.liczba();
  if (wiersz < z_tabeli) {
    zmienione_[wiersz] = w;
  } else {
    dodane_[static_cast<size_t>(wiersz - z_tabeli)] = w;
  }
  Q_EMIT dataChanged(index(wiersz, kId), index(wiersz, kNazwa));
}

WierszKontrahenta KontrahenciModel::wiersz(int i) const {
  const int z_tabeli = wiersze_.liczba();
  if (i >= z_tabeli) return dodane_[static_cast<size_t>(i - z_tabeli)];
  if (const auto z = zmienione_.find(i); z != zmienione_.end()) return z->second;
  const QStringList& t = wiersze_.wiersz(i);
  return {t.value(0).toInt(), t.value(1), t.value(2)};
}

int KontrahenciModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : wiersze_.liczba() + static_cast<int>(dodane_.size());
}

int KontrahenciModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 3; }

QVariant KontrahenciModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount() || (role != Qt::DisplayRole && role != Qt::ToolTipRole)) {
    return {};
  }
  WierszKontrahenta w;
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

QVariant KontrahenciModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  switch (section) {
    case kSkrot: return QStringLiteral("Skrót");
    case kNazwa: return QStringLiteral("Nazwa kontrahenta");
  }
  return QString();
}
