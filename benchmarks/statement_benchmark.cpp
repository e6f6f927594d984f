// The account statement of the busiest own company over a year, in a
// database of 100,000 transfers, 50,000 ZUS and 50,000 tax payments and
// 20,000 incoming payments: the two queries alone, and the statement window
// refreshing both lists ("Pokaż !") until painted. Beside them the floor:
// the same two queries stepped through the sqlite3 C API on the same file
// (the statement lists every movement of the period, so the floor reads
// them all). Each reports the peak memory of the process while it ran.
#include <benchmark/benchmark.h>
#include <QTemporaryDir>

#include "benchmarks/PeakMemory.h"
#include "benchmarks/SampleDatabase.h"
#include "benchmarks/SqliteFloor.h"
#include "storage/AppState.h"
#include "widgets/DateField.h"
#include "storage/SqlText.h"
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

  DateRange rok() const { return {stan().data_startu.addDays(-364), stan().data_startu}; }
  QString plik() const { return katalog_.path() + QStringLiteral("/dane/przelewy.mdb"); }

 private:
  QTemporaryDir katalog_;
};

Kartoteka& kartoteka() {
  static Kartoteka k;
  return k;
}

void BM_StanKontaRokZapytania(benchmark::State& state) {
  const DateRange rok = kartoteka().rok();
  AccountMovements operacje;
  for (auto _ : state) {
    benchmark::DoNotOptimize(operacje.obciazenia(1, rok).size() + operacje.wplywy(1, rok).size());
  }
}
BENCHMARK(BM_StanKontaRokZapytania)->Unit(benchmark::kMillisecond);

void BM_StanKontaRok(benchmark::State& state) {
  const DateRange rok = kartoteka().rok();
  AccountStatementWindow okno;
  okno.resize(900, 650);
  okno.show();
  okno.fromDate->ustaw_date(rok.od);
  okno.toDate->ustaw_date(rok.do_);
  zacznij_pomiar_pamieci();
  for (auto _ : state) {
    okno.odswiez_listy();
    okno.repaint();
  }
  zapisz_pomiar_pamieci(state);
}
BENCHMARK(BM_StanKontaRok)->Unit(benchmark::kMillisecond);

void BM_StanKontaRokPodloga(benchmark::State& state) {
  const DateRange rok = kartoteka().rok();
  PodlogaSqlite podloga(kartoteka().plik());
  const QString od = data_sql(rok.od), do_ = data_sql(rok.do_);
  const QString data = QStringLiteral(" AND data BETWEEN ? AND ?");
  const QString obciazenia =
      QStringLiteral(
          "SELECT data, kwota, 'Podatki', identyfikacjazobowiazania, 2, nr_id, 0 AS rodzaj "
          "FROM kartotekaskarbowy WHERE id_platnik = ? AND bufor = 0") +
      data +
      QStringLiteral(
          " UNION ALL SELECT data, kwota, dost_nazwa, tytulem, 0, nr_id, 1 "
          "FROM kartoteka WHERE id_my = ? AND bufor = 0") +
      data +
      QStringLiteral(
          " UNION ALL SELECT data, kwota, CASE WHEN celkontozus IS NULL OR celkontozus = '' THEN NULL "
          "ELSE 'Zus - ' || celkontozus END, NULL, 1, nr_id, 2 "
          "FROM kartotekazus WHERE id_platnik = ? AND bufor = 0") +
      data + QStringLiteral(" ORDER BY rodzaj, nr_id");
  const QString wplywy = QStringLiteral(
                             "SELECT data, kwota, dost_nazwa, tytulem, 0, nr_id FROM kartotekawplywy "
                             "WHERE id_my = ? AND bufor = 0") +
                         data + QStringLiteral(" ORDER BY nr_id");
  zacznij_pomiar_pamieci();
  for (auto _ : state) {
    podloga.wykonaj(obciazenia, {1, od, do_, 1, od, do_, 1, od, do_});
    podloga.wykonaj(wplywy, {1, od, do_});
  }
  zapisz_pomiar_pamieci(state);
}
BENCHMARK(BM_StanKontaRokPodloga)->Unit(benchmark::kMillisecond);

}  // namespace
