/*
 * Turns a list view into header and row strings, and saves such strings as a CSV file.
 * wiersze_widoku appends to the caller's containers without clearing them, so they should start
 * empty. eksportuj_csv gets the path from the installed chooser or, when none is set, from the
 * file dialog, and reports the outcome in a message.
 */
#include "widgets/ListExport.h"

#include <QDir>
#include <QFileDialog>
#include <QHeaderView>

#include "formats/CsvFile.h"
#include "storage/FileWrite.h"
#include "widgets/Messages.h"
#include "widgets/RowListView.h"

namespace {

CsvFileChoice& wybor() {
  static CsvFileChoice w;
  return w;
}

QString wybierz_plik(QWidget* rodzic, const QString& proponowany) {
  if (wybor()) return wybor()(rodzic, proponowany);
  return QFileDialog::getSaveFileName(rodzic, QStringLiteral("Eksport CSV"), proponowany,
                                      QStringLiteral("Arkusz CSV (*.csv)"));
}

}  // namespace

void ustaw_wybor_pliku_csv(CsvFileChoice w) { wybor() = std::move(w); }

void wiersze_widoku(RowListView& widok, QStringList* naglowek, std::vector<QStringList>* wiersze) {
  QAbstractItemModel* m = widok.model();
  if (!m) return;
  QList<int> kolumny;
  const QHeaderView* h = widok.header();
  // Walks the screen positions and stores model columns, so columns the user has dragged are
  // exported in the order shown. If column 2 was moved to the front, logicalIndex(0) gives 2 and
  // it comes first.
  for (int v = 0; v < h->count(); ++v) {
    const int k = h->logicalIndex(v);
    if (!h->isSectionHidden(k)) kolumny << k;
  }
  for (const int k : kolumny) *naglowek << m->headerData(k, Qt::Horizontal).toString();
  while (m->canFetchMore({})) m->fetchMore({});
  // Counted only after fetching, since a model that loads in batches reports just the rows it has
  // loaded so far.
  const int n = m->rowCount();
  wiersze->reserve(static_cast<std::size_t>(n));
  for (int r = 0; r < n; ++r) {
    QStringList w;
    for (const int k : kolumny) w << m->index(r, k).data().toString();
    wiersze->push_back(std::move(w));
  }
}

void eksportuj_csv(QWidget* rodzic, const QString& proponowana_nazwa, const QStringList& naglowek,
                   const std::vector<QStringList>& wiersze) {
  if (wiersze.empty()) {
    messages().show(QStringLiteral("Lista jest pusta: nie ma czego eksportować."), kTytulProgramu,
                    Messages::Icon::Information);
    return;
  }
  const QString plik = wybierz_plik(rodzic, QDir::home().filePath(proponowana_nazwa));
  if (plik.isEmpty()) return;
  QString blad;
  if (!zapisz_plik(plik, tekst_csv(naglowek, wiersze), &blad)) {
    messages().show(blad, kTytulProgramu, Messages::Icon::Warning);
    return;
  }
  messages().show(QStringLiteral("Zapisano %1 wierszy do pliku %2.").arg(wiersze.size()).arg(plik),
                  kTytulProgramu, Messages::Icon::Information);
}
