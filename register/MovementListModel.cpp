#include "register/MovementListModel.h"

#include "domain/DateText.h"

MovementListModel::MovementListModel(bool zRodzajem, QObject* rodzic)
    : QAbstractTableModel(rodzic), zRodzajem_(zRodzajem) {}

void MovementListModel::ustaw(std::vector<Movement> operacje) {
  beginResetModel();
  operacje_ = std::move(operacje);
  kwoty_.clear();
  kwoty_.reserve(operacje_.size());
  suma_ = Money();
  for (const Movement& o : operacje_) {
    kwoty_.push_back(Money::parseOrZero(o.kwota));
    suma_ += kwoty_.back();
  }
  wszystkie_ = true;
  wyjatki_.clear();
  suma_wyjatkow_ = Money();
  endResetModel();
}

bool MovementListModel::zaznaczony(int i) const { return wszystkie_ != wyjatki_.contains(i); }

void MovementListModel::zaznacz(int i, bool tak) {
  if (i < 0 || i >= rowCount() || zaznaczony(i) == tak) return;
  // A row leaves the exceptions when it returns to the state of the rest,
  // and joins them otherwise.
  if (wyjatki_.erase(i)) {
    suma_wyjatkow_ -= kwoty_[static_cast<size_t>(i)];
  } else {
    wyjatki_.insert(i);
    suma_wyjatkow_ += kwoty_[static_cast<size_t>(i)];
  }
  const QModelIndex d = index(i, kData);
  Q_EMIT dataChanged(d, d, {Qt::CheckStateRole});
  Q_EMIT zaznaczenie_zmienione();
}

void MovementListModel::zaznacz_wszystkie(bool tak) {
  wszystkie_ = tak;
  wyjatki_.clear();
  suma_wyjatkow_ = Money();
  if (rowCount() > 0) Q_EMIT dataChanged(index(0, kData), index(rowCount() - 1, kData), {Qt::CheckStateRole});
  Q_EMIT zaznaczenie_zmienione();
}

int MovementListModel::liczba_zaznaczonych() const {
  const int wyjatkow = static_cast<int>(wyjatki_.size());
  return wszystkie_ ? rowCount() - wyjatkow : wyjatkow;
}

std::vector<Movement> MovementListModel::zaznaczone() const {
  std::vector<Movement> wynik;
  wynik.reserve(static_cast<size_t>(liczba_zaznaczonych()));
  for (int i = 0; i < rowCount(); ++i) {
    if (zaznaczony(i)) wynik.push_back(operacje_[static_cast<size_t>(i)]);
  }
  return wynik;
}

Money MovementListModel::suma_zaznaczonych() const {
  return wszystkie_ ? suma_ - suma_wyjatkow_ : suma_wyjatkow_;
}

int MovementListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(operacje_.size());
}

int MovementListModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kolumna_nr_id() + 1;
}

QVariant MovementListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const Movement& o = operacje_[static_cast<size_t>(index.row())];
  const int k = index.column();
  if (role == Qt::CheckStateRole) {
    return k == kData ? QVariant(zaznaczony(index.row()) ? Qt::Checked : Qt::Unchecked) : QVariant();
  }
  if (role == Qt::TextAlignmentRole && k == kKwota) return int(Qt::AlignRight | Qt::AlignVCenter);
  if (role == Qt::UserRole && k == kData) return o.data;
  if (role != Qt::DisplayRole && role != Qt::ToolTipRole) return {};
  if (k == kolumna_nr_id()) return o.nr_id;
  switch (k) {
    case kData: return data_krotka(o.data);
    case kKwota: return o.kwota;
    case kKontrahent: return o.kontrahent;
    case kTytulem: return o.tytulem;
    default: return QString::number(o.pzs);
  }
}

bool MovementListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || index.column() != kData || role != Qt::CheckStateRole) return false;
  zaznacz(index.row(), value.value<Qt::CheckState>() == Qt::Checked);
  return true;
}

Qt::ItemFlags MovementListModel::flags(const QModelIndex& index) const {
  Qt::ItemFlags f = QAbstractTableModel::flags(index);
  if (index.isValid() && index.column() == kData) f |= Qt::ItemIsUserCheckable;
  return f;
}

QVariant MovementListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal) return {};
  if (role == Qt::TextAlignmentRole && section == kKwota) return int(Qt::AlignRight | Qt::AlignVCenter);
  if (role != Qt::DisplayRole) return {};
  QStringList n{QStringLiteral("Data"), QStringLiteral("Kwota"), QStringLiteral("Kontrahent"),
                QStringLiteral("Tytułem")};
  if (zRodzajem_) n << QStringLiteral("pzs");
  n << QStringLiteral("Nr ID");
  return section >= 0 && section < n.size() ? QVariant(n.at(section)) : QVariant();
}
