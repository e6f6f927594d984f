#include "register/ReportListModel.h"

#include "core/DateText.h"

void ListaRaportu::ustaw(std::vector<WierszRaportu> wiersze) {
  beginResetModel();
  wiersze_ = std::move(wiersze);
  endResetModel();
}

void ListaRaportu::wyczysc() { ustaw({}); }

int ListaRaportu::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(wiersze_.size());
}

int ListaRaportu::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : LiczbaKolumn; }

QVariant ListaRaportu::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  if (role == Qt::TextAlignmentRole && index.column() == Kwota) return int(Qt::AlignRight | Qt::AlignVCenter);
  if (role != Qt::DisplayRole && role != Qt::ToolTipRole) return {};
  const WierszRaportu& w = wiersze_[static_cast<size_t>(index.row())];
  switch (index.column()) {
    case Data: return w.data.isValid() ? data_krotka(w.data) : QString();
    case Kwota: return w.kwota;
    case Kontrahent: return w.kontrahent;
    case Tytulem: return w.tytulem;
    case Pzs: return QString::number(w.pzs);
    case NrId: return QString::number(w.nr_id);
    default: return {};
  }
}

QVariant ListaRaportu::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  static const char* const kNaglowki[] = {"Data", "Kwota", "Kontrahent", "Tytułem", "pzs", "Nr ID"};
  return section >= 0 && section < LiczbaKolumn ? QVariant(QString::fromUtf8(kNaglowki[section]))
                                                : QVariant();
}
