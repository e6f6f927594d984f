// The account statement of the busiest own company over a year, in a
// database of 100,000 transfers, 50,000 ZUS and 50,000 tax payments and
// 20,000 incoming payments: the two queries alone, and the statement window
// refreshing both lists ("Pokaż !") until painted.
#include <benchmark/benchmark.h>
#include <QTemporaryDir>

#include "benchmarks/SampleDatabase.h"
#include "core/AppState.h"
#include "core/DateField.h"
#include "core/SqlText.h"
#include "register/AccountMovements.h"
#include "register/AccountStatementWindow.h"

namespace {

class Kartoteka {
 public:
  Kartoteka() {
    RozmiarBazy r;
    r.przelewow = 100000;
    r.zus = 50000;
    r.skarbowych = 50000;
    r.wplywow = 20000;
    przygotuj_baze(katalog_.path(), r);
  }
  ~Kartoteka() { resetuj_stan(); }

  ZakresDat rok() const { return {stan().data_startu.addDays(-364), stan().data_startu}; }

 private:
  QTemporaryDir katalog_;
};

Kartoteka& kartoteka() {
  static Kartoteka k;
  return k;
}

void BM_StanKontaRokZapytania(benchmark::State& state) {
  const ZakresDat rok = kartoteka().rok();
  AccountMovements operacje;
  for (auto _ : state) {
    benchmark::DoNotOptimize(operacje.obciazenia(1, rok).size() + operacje.wplywy(1, rok).size());
  }
}
BENCHMARK(BM_StanKontaRokZapytania)->Unit(benchmark::kMillisecond);

void BM_StanKontaRok(benchmark::State& state) {
  const ZakresDat rok = kartoteka().rok();
  AccountStatementWindow okno;
  okno.resize(900, 650);
  okno.show();
  okno.Text7->ustaw_date(rok.od);
  okno.Text5->ustaw_date(rok.do_);
  for (auto _ : state) {
    okno.odswiez_listy();
    okno.repaint();
  }
}
BENCHMARK(BM_StanKontaRok)->Unit(benchmark::kMillisecond);

}  // namespace
