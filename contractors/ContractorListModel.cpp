#include "contractors/ContractorListModel.h"

void KontrahenciModel::ustaw(ListaKontrahentow lista, const Sito& s) {
  beginResetModel();
  lista_ = std::move(lista);
  widoczne_ = lista_.wybierz(s);
  endResetModel();
}

void KontrahenciModel::filtruj(const Sito& s) {
  beginResetModel();
  widoczne_ = lista_.wybierz(s);
  endResetModel();
}

int KontrahenciModel::dodaj_na_koncu(const ListaKontrahentow::Wiersz& w) {
  const int wiersz = int(widoczne_.size());
  beginInsertRows({}, wiersz, wiersz);
  widoczne_.push_back(lista_.dodaj(w));
  endInsertRows();
  return wiersz;
}

void KontrahenciModel::zmien(int wiersz, const ListaKontrahentow::Wiersz& w) {
  if (wiersz < 0 || wiersz >= rowCount()) return;
  lista_.zmien(widoczne_[size_t(wiersz)], w);
  Q_EMIT dataChanged(index(wiersz, kId), index(wiersz, kNazwa));
}

int KontrahenciModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : int(widoczne_.size());
}

int KontrahenciModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 3; }

QVariant KontrahenciModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole)) return {};
  const ListaKontrahentow::Wiersz& w = lista_.wiersz(widoczne_[size_t(index.row())]);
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
