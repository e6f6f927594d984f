#include "register/DocumentListModel.h"

#include <QBrush>
#include <QDate>
#include <QStringList>

#include "domain/AppError.h"
#include "storage/AppState.h"
#include "domain/DateText.h"
#include "register/AccountMark.h"

namespace {

QStringList naglowki() {
  return {QStringLiteral("Data"), QStringLiteral("Kwota"), QStringLiteral("Kontrahent"),
          QStringLiteral("Tytułem"), QStringLiteral("Nr ID")};
}

// A stored date in the short date format of the screens.
QString data_dokumentu(const QString& iso) {
  const QDate d = QDate::fromString(iso, Qt::ISODate);
  return d.isValid() ? data_krotka(d) : iso;
}

}  // namespace

void DocumentListModel::ustaw_rodzaj(int rodzaj) {
  beginResetModel();
  rodzaj_ = rodzaj;
  wiersze_.wyczysc();
  endResetModel();
}

int DocumentListModel::kolumna_nr_id() const { return columnCount() - 1; }

void DocumentListModel::ustaw(const std::optional<PagedRows::Part>& czesc) {
  beginResetModel();
  try {
    if (czesc) {
      wiersze_.ustaw(stan().baza_danych, {*czesc});
    } else {
      wiersze_.wyczysc();
    }
  } catch (const AppError&) {
    wiersze_.wyczysc();
    endResetModel();
    throw;
  }
  endResetModel();
}

void DocumentListModel::wyczysc() { ustaw(std::nullopt); }

DocumentRow DocumentListModel::wiersz(int i) const { return wiersz_dokumentu(rodzaj_, wiersze_.wiersz(i)); }

int DocumentListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : wiersze_.liczba();
}

int DocumentListModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(naglowki().size());
}

QVariant DocumentListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const int kolumna = index.column();
  if (role == Qt::TextAlignmentRole && kolumna == 1) return int(Qt::AlignRight | Qt::AlignVCenter);
  if (role != Qt::DisplayRole && role != Qt::ToolTipRole && role != Qt::ForegroundRole) return {};
  DocumentRow w;
  try {
    w = wiersz(index.row());
  } catch (const AppError&) {
    // A page that cannot be read (the file gone, locked) shows empty; the
    // next action on the list reports the fault.
    return {};
  }
  if (role == Qt::ForegroundRole) return w.bledny_rachunek ? QVariant(QBrush(Qt::red)) : QVariant();
  if (role == Qt::ToolTipRole && w.bledny_rachunek) return kBlednyRachunek;
  if (kolumna == kolumna_nr_id()) return QString::number(w.nr_id);
  switch (kolumna) {
    case 0: return data_dokumentu(w.data);
    case 1: return w.kwota;
    case 2: return w.kolumna3;
    case 3: return (w.wplata ? kZnakWplaty : w.mpp ? kZnakMpp : QString()) + w.kolumna4;
    default: return {};
  }
}

QVariant DocumentListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  const QStringList n = naglowki();
  return section >= 0 && section < n.size() ? QVariant(n.at(section)) : QVariant();
}
