/*
 * Serves the list view from two stores that belong together: the paged rows, and the kind of each
 * report part. A cell request goes from data to wiersz, which takes the row's texts and its part
 * number from the pages and has wiersz_raportu build the row by that part's kind. Both stores are
 * filled or emptied inside one model reset, so a part number finds its kind in pzs_.
 */
#include "register/ReportListModel.h"

#include <QBrush>

#include "domain/AppError.h"
#include "storage/AppState.h"
#include "domain/DateText.h"
#include "register/AccountMark.h"

// On failure both stores are emptied and the reset is closed before the error goes on; otherwise
// the view would stay in an unfinished reset.
void ReportListModel::ustaw(const ReportParts& czesci) {
  beginResetModel();
  try {
    wiersze_.ustaw(stan().baza_danych, czesci.czesci);
    pzs_ = czesci.pzs;
  } catch (const AppError&) {
    wiersze_.wyczysc();
    pzs_.clear();
    endResetModel();
    throw;
  }
  endResetModel();
}

void ReportListModel::wyczysc() {
  beginResetModel();
  wiersze_.wyczysc();
  pzs_.clear();
  endResetModel();
}

ReportRow ReportListModel::wiersz(int i) const {
  const QStringList& t = wiersze_.wiersz(i);
  return wiersz_raportu(pzs_[static_cast<size_t>(wiersze_.czesc_wiersza(i))], t);
}

int ReportListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : wiersze_.liczba();
}

int ReportListModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : LiczbaKolumn;
}

QVariant ReportListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  // Answered before the row is fetched, so alignment costs no page read; the roles refused next
  // cost none either.
  if (role == Qt::TextAlignmentRole && index.column() == Kwota) return int(Qt::AlignRight | Qt::AlignVCenter);
  if (role != Qt::DisplayRole && role != Qt::ToolTipRole && role != Qt::ForegroundRole) return {};
  ReportRow w;
  try {
    w = wiersz(index.row());
  } catch (const AppError&) {
    // A page that cannot be read shows empty.
    return {};
  }
  if (role == Qt::ForegroundRole) return w.bledny_rachunek ? QVariant(QBrush(Qt::red)) : QVariant();
  // A row whose account is not marked falls through, so its tooltip repeats the cell's text.
  if (role == Qt::ToolTipRole && w.bledny_rachunek) return kBlednyRachunek;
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

QVariant ReportListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  // The headings follow the order of Column, which also indexes them.
  static const char* const kNaglowki[] = {"Data", "Kwota", "Kontrahent", "Tytułem", "pzs", "Nr ID"};
  return section >= 0 && section < LiczbaKolumn ? QVariant(QString::fromUtf8(kNaglowki[section]))
                                                : QVariant();
}
