// The document register over 100,000 and 1,000,000 bank transfers of the
// last two years, in the register window: choosing a group until its list
// is painted, and going to the end of the list and back. Beside each, its
// floor: the same SQL for the rows shown (the group's count and the page
// the view shows) stepped through the sqlite3 C API. Every benchmark also
// reports the peak memory of the process while it ran.
#include <benchmark/benchmark.h>
#include <QApplication>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <memory>

#include "benchmarks/PeakMemory.h"
#include "benchmarks/SampleDatabase.h"
#include "benchmarks/SqliteFloor.h"
#include "storage/AppState.h"
#include "storage/PagedRows.h"
#include "widgets/RowListView.h"
#include "storage/SqlText.h"
#include "register/RegisterGroups.h"
#include "register/RegisterWindow.h"

namespace {

class Kartoteka {
 public:
  explicit Kartoteka(int przelewow) : przelewow_(przelewow) {
    RozmiarBazy r;
    r.przelewow = przelewow;
    przygotuj_baze(katalog_.path(), r);
  }
  ~Kartoteka() { resetuj_stan(); }
  int przelewow() const { return przelewow_; }
  QString plik() const { return katalog_.path() + QStringLiteral("/dane/przelewy.mdb"); }

 private:
  QTemporaryDir katalog_;
  int przelewow_;
};

// The database of the size asked for; one at a time.
Kartoteka& kartoteka(int przelewow) {
  static std::unique_ptr<Kartoteka> k;
  // Dropped while the application still stands.
  if (!k) qAddPostRoutine([] { k.reset(); });
  if (!k || k->przelewow() != przelewow) {
    k.reset();
    k = std::make_unique<Kartoteka>(przelewow);
  }
  return *k;
}

// The dates of a group as the list binds them.
// The values of a group's count, and of its first page.
QVariantList wartosci(int grupa) {
  return kryteria_grupy(grupa)->zakres(stan().data_startu).wartosci()
         << bufor_sql(kryteria_grupy(grupa)->bufor);
}
QVariantList strona(int grupa) { return wartosci(grupa) << PagedRows::kWierszyStrony << 0; }

const QString kKolumny =
    QStringLiteral("SELECT data, kwota, dost_nazwa, tytulem, nr_id FROM kartoteka WHERE ");
const QString kLiczba =
    QStringLiteral("SELECT COUNT(*) FROM kartoteka WHERE data BETWEEN ? AND ? AND bufor = ?");
// The first page of a group of a few rows, and a page of a long group
// from the start (ASC) or from the end (DESC).
const QString kKrotka =
    kKolumny + QStringLiteral("(data BETWEEN ? AND ? AND bufor = ?) ORDER BY nr_id ASC LIMIT ? OFFSET ?");
const QString kDlugaOdPoczatku =
    kKolumny + QStringLiteral("(+data BETWEEN ? AND ? AND +bufor = ?) ORDER BY nr_id ASC LIMIT ? OFFSET ?");
const QString kDlugaOdKonca =
    kKolumny + QStringLiteral("(+data BETWEEN ? AND ? AND +bufor = ?) ORDER BY nr_id DESC LIMIT ? OFFSET ?");

// From the group "today" to "the last two years" (every transfer) and back,
// each until the list has been painted: both choices are timed, so the
// list dropped is paid for too.
void BM_OtwarcieGrupyWOknie(benchmark::State& state) {
  kartoteka(static_cast<int>(state.range(0)));
  RegisterWindow okno;
  okno.resize(1200, 800);
  okno.show();
  QTreeWidget* drzewo = okno.groupTree;
  QTreeWidgetItem* zatwierdzone = drzewo->topLevelItem(1);
  zacznij_pomiar_pamieci();
  for (auto _ : state) {
    drzewo->setCurrentItem(zatwierdzone->child(6));
    okno.repaint();
    drzewo->setCurrentItem(zatwierdzone->child(0));
    okno.repaint();
  }
  state.counters["wierszy"] = okno.rowList->model()->rowCount();
  zapisz_pomiar_pamieci(state);
}

void BM_OtwarcieGrupyPodloga(benchmark::State& state) {
  PodlogaSqlite podloga(kartoteka(static_cast<int>(state.range(0))).plik());
  zacznij_pomiar_pamieci();
  for (auto _ : state) {
    podloga.wykonaj(kLiczba, wartosci(8));
    podloga.wykonaj(kDlugaOdPoczatku, strona(8));
    podloga.wykonaj(kLiczba, wartosci(2));
    podloga.wykonaj(kKrotka, strona(2));
  }
  zapisz_pomiar_pamieci(state);
}

// In the open group of every transfer: Ctrl+End to the last row and
// Ctrl+Home back to the first, each laid out and painted.
void BM_KoniecListy(benchmark::State& state) {
  kartoteka(static_cast<int>(state.range(0)));
  RegisterWindow okno;
  okno.resize(1200, 800);
  okno.show();
  okno.groupTree->setCurrentItem(okno.groupTree->topLevelItem(1)->child(6));
  okno.repaint();
  zacznij_pomiar_pamieci();
  for (auto _ : state) {
    okno.rowList->scrollToBottom();
    QApplication::processEvents();
    okno.rowList->viewport()->repaint();
    okno.rowList->scrollToTop();
    QApplication::processEvents();
    okno.rowList->viewport()->repaint();
  }
  zapisz_pomiar_pamieci(state);
}

void BM_KoniecListyPodloga(benchmark::State& state) {
  PodlogaSqlite podloga(kartoteka(static_cast<int>(state.range(0))).plik());
  for (auto _ : state) {
    podloga.wykonaj(kDlugaOdKonca, strona(8));
    podloga.wykonaj(kDlugaOdPoczatku, strona(8));
  }
}

// Every figure of the smaller database before those of the larger (the
// databases are built one at a time).
void registruj() {
  for (const int n : {100000, 1000000}) {
    for (const auto& [nazwa, f] : {std::pair{"BM_OtwarcieGrupyWOknie", &BM_OtwarcieGrupyWOknie},
                                   std::pair{"BM_OtwarcieGrupyPodloga", &BM_OtwarcieGrupyPodloga},
                                   std::pair{"BM_KoniecListy", &BM_KoniecListy},
                                   std::pair{"BM_KoniecListyPodloga", &BM_KoniecListyPodloga}}) {
      benchmark::RegisterBenchmark(nazwa, f)->Arg(n)->Unit(benchmark::kMillisecond);
    }
  }
}
[[maybe_unused]] const bool zarejestrowane = (registruj(), true);

}  // namespace
