// The reports over 100,000 and 1,000,000 stored documents of the last two
// years (half bank transfers, a quarter each tax and ZUS payments): reading
// every row of a period (what the printout takes), and "Pokaż !" in the
// reports window until the list has been painted, then scrolling through
// it. Beside "Pokaż !" its floor: the same SQL for the rows shown (the
// count of each kind and the page the view shows) stepped through the
// sqlite3 C API on the same file. Each reports the peak memory of the
// process while it ran.
#include <benchmark/benchmark.h>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <memory>

#include "benchmarks/PeakMemory.h"
#include "benchmarks/SqliteFloor.h"
#include "storage/AppState.h"
#include "widgets/DateField.h"
#include "storage/Installation.h"
#include "storage/PagedRows.h"
#include "widgets/RowListView.h"
#include "storage/SqlText.h"
#include "register/ReportRows.h"
#include "register/ReportsWindow.h"

namespace {

constexpr int kDni = 700;

class Kartoteka {
 public:
  explicit Kartoteka(int dokumentow) : dokumentow_(dokumentow) {
    const int kPrzelewow = dokumentow / 2, kPodatkow = dokumentow / 4, kZus = dokumentow / 4;
    przygotuj_folder_programu(katalog_.path());
    stan().katalog_programu = katalog_.path();
    stan().baza_danych.open(katalog_.path() + QStringLiteral("/dane/przelewy.mdb"));
    stan().data_startu = QDate::currentDate();
    Database& db = stan().baza_danych;
    Transaction tx(db);
    const auto data = [](int i) { return data_sql(stan().data_startu.addDays(-(i % kDni))); };
    const auto kwota = [](int i) {
      return QStringLiteral("%1,%2").arg(i % 5000).arg(i % 100, 2, 10, QLatin1Char('0'));
    };
    for (int i = 0; i < kPrzelewow; ++i) {
      db.exec(QStringLiteral("INSERT INTO kartoteka (data, kwota, dost_nazwa, my_nazwa, tytulem, id_my, "
                             "id_kontrah, bufor) VALUES (?, ?, ?, 'Biuro Rachunkowe Kowalski', ?, ?, ?, ?)"),
              {data(i), kwota(i), QStringLiteral("Hurtownia Łódzka nr %1 sp. z o.o.").arg(i % 997),
               QStringLiteral("Faktura VAT %1/2024").arg(i), 1 + i % 3, 1 + i % 997, i % 10 == 0 ? 1 : 0});
    }
    for (int i = 0; i < kPodatkow; ++i) {
      db.exec(QStringLiteral("INSERT INTO kartotekaskarbowy (data, kwota, nazwaus, nazwaplatnik, "
                             "identyfikacjazobowiazania, id_platnik, id_us, bufor) "
                             "VALUES (?, ?, 'Urząd Skarbowy Kraków-Podgórze', 'Biuro Rachunkowe Kowalski', "
                             "?, ?, ?, 0)"),
              {data(i), kwota(i), QStringLiteral("VAT-7 %1").arg(i), 1 + i % 3, 1 + i % 997});
    }
    for (int i = 0; i < kZus; ++i) {
      db.exec(QStringLiteral("INSERT INTO kartotekazus (data, kwota, nazwaplatnik, celkontozus, id_platnik, "
                             "bufor) VALUES (?, ?, 'Biuro Rachunkowe Kowalski', ?, ?, 0)"),
              {data(i), kwota(i), QString::number(51 + i % 3), 1 + i % 3});
    }
    tx.commit();
  }
  ~Kartoteka() { resetuj_stan(); }
  int dokumentow() const { return dokumentow_; }
  QString plik() const { return katalog_.path() + QStringLiteral("/dane/przelewy.mdb"); }

 private:
  QTemporaryDir katalog_;
  int dokumentow_;
};

// The database of the size asked for; one at a time.
Kartoteka& kartoteka(int dokumentow = 100000) {
  static std::unique_ptr<Kartoteka> k;
  // Dropped while the application still stands.
  if (!k) qAddPostRoutine([] { k.reset(); });
  if (!k || k->dokumentow() != dokumentow) {
    k.reset();
    k = std::make_unique<Kartoteka>(dokumentow);
  }
  return *k;
}

// The period of the benchmark's argument in days back from today (0: today
// only), with the working copies.
ReportCriteria kryteria(int dni) {
  ReportCriteria k;
  k.zakres = DateRange{stan().data_startu.addDays(-dni), stan().data_startu};
  k.z_buforem = true;
  return k;
}

void BM_WierszeRaportu(benchmark::State& state) {
  kartoteka();
  const ReportCriteria k = kryteria(static_cast<int>(state.range(0)));
  size_t wierszy = 0;
  for (auto _ : state) {
    wierszy = operacje_raportu(k).size();
    benchmark::DoNotOptimize(wierszy);
  }
  state.counters["wierszy"] = static_cast<double>(wierszy);
}

// One own company and one recipient over the whole period.
void BM_WierszeRaportuFirmyIOdbiorcy(benchmark::State& state) {
  kartoteka();
  ReportCriteria k = kryteria(kDni);
  k.firma = 2;
  k.odbiorca = 500;
  for (auto _ : state) benchmark::DoNotOptimize(operacje_raportu(k).size());
}

// "Pokaż !" in the window over the period of the second argument, until
// the list is painted.
void BM_PokazWOknie(benchmark::State& state) {
  kartoteka(static_cast<int>(state.range(0)));
  ReportsWindow okno;
  okno.resize(1000, 700);
  okno.show();
  okno.fromDate->ustaw_date(stan().data_startu.addDays(-state.range(1)));
  okno.withWorkingCopiesBox->setChecked(true);
  zacznij_pomiar_pamieci();
  for (auto _ : state) {
    okno.GetTitles();
    okno.repaint();
  }
  state.counters["wierszy"] = okno.rowList->model()->rowCount();
  zapisz_pomiar_pamieci(state);
}

// The floor of "Pokaż !": the count of each kind and the first page, of
// the tax payments, that the list shows.
void BM_PokazPodloga(benchmark::State& state) {
  PodlogaSqlite podloga(kartoteka(static_cast<int>(state.range(0))).plik());
  const QVariantList daty = {data_sql(stan().data_startu.addDays(-state.range(1))),
                             data_sql(stan().data_startu)};
  zacznij_pomiar_pamieci();
  for (auto _ : state) {
    for (const char* tabela : {"kartotekaskarbowy", "kartoteka", "kartotekazus"}) {
      podloga.wykonaj(
          QStringLiteral("SELECT COUNT(*) FROM %1 WHERE data BETWEEN ? AND ?").arg(QLatin1String(tabela)),
          daty);
    }
    podloga.wykonaj(
        QStringLiteral("SELECT data, kwota, nazwaus, nazwaplatnik, identyfikacjazobowiazania, nr_id "
                       "FROM kartotekaskarbowy WHERE (data BETWEEN ? AND ?) "
                       "ORDER BY data ASC, nr_id ASC LIMIT ? OFFSET ?"),
        daty + QVariantList{PagedRows::kWierszyStrony, 0});
  }
  zapisz_pomiar_pamieci(state);
}

// Paging through the list of all 100,000 rows: ten pages down from ten
// places spread over the list, each painted.
void BM_PrzewijanieListy(benchmark::State& state) {
  kartoteka();
  ReportsWindow okno;
  okno.resize(1000, 700);
  okno.show();
  okno.fromDate->ustaw_date(stan().data_startu.addDays(-kDni));
  okno.withWorkingCopiesBox->setChecked(true);
  okno.GetTitles();
  QApplication::processEvents();
  QScrollBar* pasek = okno.rowList->verticalScrollBar();
  if (pasek->maximum() == 0) state.SkipWithError("the list did not lay out its rows");
  for (auto _ : state) {
    for (int i = 0; i < 10; ++i) {
      pasek->setValue(pasek->maximum() / 10 * i);
      for (int s = 0; s < 10; ++s) {
        pasek->triggerAction(QAbstractSlider::SliderPageStepAdd);
        okno.rowList->viewport()->repaint();
      }
    }
  }
  // Each item is one page painted.
  state.SetItemsProcessed(state.iterations() * 100);
}

// Every figure of the smaller database before those of the larger (the
// databases are built one at a time).
void registruj() {
  benchmark::RegisterBenchmark("BM_WierszeRaportu", &BM_WierszeRaportu)
      ->Arg(0)
      ->Arg(31)
      ->Arg(kDni)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("BM_WierszeRaportuFirmyIOdbiorcy", &BM_WierszeRaportuFirmyIOdbiorcy)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("BM_PrzewijanieListy", &BM_PrzewijanieListy)->Unit(benchmark::kMillisecond);
  for (const int n : {100000, 1000000}) {
    for (const auto& [nazwa, f] :
         {std::pair{"BM_PokazWOknie", &BM_PokazWOknie}, std::pair{"BM_PokazPodloga", &BM_PokazPodloga}}) {
      auto* b = benchmark::RegisterBenchmark(nazwa, f)->Unit(benchmark::kMillisecond);
      if (n == 100000) b->Args({n, 0});
      b->Args({n, kDni});
    }
  }
}
[[maybe_unused]] const bool zarejestrowane = (registruj(), true);

}  // namespace
