// The document register over 100,000 bank transfers of the last two years:
// reading a group's rows, and choosing the group in the register window
// (query, list model and view together).
#include <benchmark/benchmark.h>
#include <QTemporaryDir>
#include <QTreeWidget>

#include "benchmarks/SampleDatabase.h"
#include "core/AppState.h"
#include "core/SqlText.h"
#include "register/RegisterGroups.h"
#include "register/RegisterRows.h"
#include "register/RegisterWindow.h"

namespace {

constexpr int kPrzelewow = 100000;

class Kartoteka {
 public:
  Kartoteka() {
    RozmiarBazy r;
    r.przelewow = kPrzelewow;
    przygotuj_baze(katalog_.path(), r);
  }
  ~Kartoteka() { resetuj_stan(); }

 private:
  QTemporaryDir katalog_;
};

Kartoteka& kartoteka() {
  static Kartoteka k;
  return k;
}

void BM_WierszeGrupy(benchmark::State& state) {
  kartoteka();
  const KryteriaGrupy k = *kryteria_grupy(8);
  for (auto _ : state) {
    benchmark::DoNotOptimize(dokumenty_rejestru(0, k.zakres(stan().data_startu), k.bufor).size());
  }
}
BENCHMARK(BM_WierszeGrupy)->Unit(benchmark::kMillisecond);

// Opening the group "the last two years" (every transfer) in the open
// register, from the group "today", until the list has been painted.
void BM_OtwarcieGrupyWOknie(benchmark::State& state) {
  kartoteka();
  RegisterWindow okno;
  okno.resize(1200, 800);
  okno.show();
  QTreeWidget* drzewo = okno.TreeView1;
  QTreeWidgetItem* zatwierdzone = drzewo->topLevelItem(1);
  for (auto _ : state) {
    state.PauseTiming();
    drzewo->setCurrentItem(zatwierdzone->child(0));
    okno.repaint();
    state.ResumeTiming();
    drzewo->setCurrentItem(zatwierdzone->child(6));
    okno.repaint();
  }
}
BENCHMARK(BM_OtwarcieGrupyWOknie)->Unit(benchmark::kMillisecond);

}  // namespace
