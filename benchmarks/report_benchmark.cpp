// The reports over 200,000 stored documents of the last two years (100,000
// bank transfers, 50,000 tax and 50,000 ZUS payments): reading the rows of
// a period, and "Pokaż !" in the reports window until the list has been
// painted, then scrolling through it.
#include <benchmark/benchmark.h>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTreeView>

#include "core/AppState.h"
#include "core/DateField.h"
#include "core/Installation.h"
#include "core/SqlText.h"
#include "register/ReportRows.h"
#include "register/ReportsWindow.h"

namespace {

constexpr int kPrzelewow = 100000;
constexpr int kPodatkow = 50000;
constexpr int kZus = 50000;
constexpr int kDni = 700;

class Kartoteka {
 public:
  Kartoteka() {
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

 private:
  QTemporaryDir katalog_;
};

Kartoteka& kartoteka() {
  static Kartoteka k;
  return k;
}

// The period of the benchmark's argument in days back from today (0: today
// only), with the working copies.
KryteriaRaportu kryteria(int dni) {
  KryteriaRaportu k;
  k.zakres = ZakresDat{stan().data_startu.addDays(-dni), stan().data_startu};
  k.z_buforem = true;
  return k;
}

void BM_WierszeRaportu(benchmark::State& state) {
  kartoteka();
  const KryteriaRaportu k = kryteria(static_cast<int>(state.range(0)));
  size_t wierszy = 0;
  for (auto _ : state) {
    wierszy = operacje_raportu(k).size();
    benchmark::DoNotOptimize(wierszy);
  }
  state.counters["wierszy"] = static_cast<double>(wierszy);
}
BENCHMARK(BM_WierszeRaportu)->Arg(0)->Arg(31)->Arg(kDni)->Unit(benchmark::kMillisecond);

// One own company and one recipient over the whole period.
void BM_WierszeRaportuFirmyIOdbiorcy(benchmark::State& state) {
  kartoteka();
  KryteriaRaportu k = kryteria(kDni);
  k.firma = 2;
  k.odbiorca = 500;
  for (auto _ : state) benchmark::DoNotOptimize(operacje_raportu(k).size());
}
BENCHMARK(BM_WierszeRaportuFirmyIOdbiorcy)->Unit(benchmark::kMillisecond);

// "Pokaż !" in the window over the period, until the list is painted.
void BM_PokazWOknie(benchmark::State& state) {
  kartoteka();
  ReportsWindow okno;
  okno.resize(1000, 700);
  okno.show();
  okno.Text1->ustaw_date(stan().data_startu.addDays(-state.range(0)));
  okno.Check1->setChecked(true);
  for (auto _ : state) {
    okno.GetTitles();
    okno.repaint();
  }
}
BENCHMARK(BM_PokazWOknie)->Arg(0)->Arg(kDni)->Unit(benchmark::kMillisecond);

// Paging through the list of all 200,000 rows: ten pages down from ten
// places spread over the list, each painted.
void BM_PrzewijanieListy(benchmark::State& state) {
  kartoteka();
  ReportsWindow okno;
  okno.resize(1000, 700);
  okno.show();
  okno.Text1->ustaw_date(stan().data_startu.addDays(-kDni));
  okno.Check1->setChecked(true);
  okno.GetTitles();
  QApplication::processEvents();
  QScrollBar* pasek = okno.LvwDB->verticalScrollBar();
  if (pasek->maximum() == 0) state.SkipWithError("the list did not lay out its rows");
  for (auto _ : state) {
    for (int i = 0; i < 10; ++i) {
      pasek->setValue(pasek->maximum() / 10 * i);
      for (int s = 0; s < 10; ++s) {
        pasek->triggerAction(QAbstractSlider::SliderPageStepAdd);
        okno.LvwDB->viewport()->repaint();
      }
    }
  }
  // Each item is one page painted.
  state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_PrzewijanieListy)->Unit(benchmark::kMillisecond);

}  // namespace
