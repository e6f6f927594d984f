// The document register over 100,000 bank transfers of the last two years:
// reading a group's rows, and choosing the group in the register window
// (query, list model and view together).
#include <benchmark/benchmark.h>
#include <QApplication>
#include <QTemporaryDir>
#include <QTreeWidget>

#include "core/AppState.h"
#include "core/ApplicationSetup.h"
#include "core/Installation.h"
#include "core/SqlText.h"
#include "register/RegisterGroups.h"
#include "register/RegisterRows.h"
#include "register/frmAktualne.h"

namespace {

constexpr int kPrzelewow = 100000;

class Kartoteka {
 public:
  Kartoteka() {
    przygotuj_folder_programu(katalog_.path());
    stan().katalog_programu = katalog_.path();
    stan().baza_danych.open(katalog_.path() + QStringLiteral("/dane/przelewy.mdb"));
    stan().data_startu = QDate::currentDate();
    Database& db = stan().baza_danych;
    Transaction tx(db);
    for (int i = 0; i < kPrzelewow; ++i) {
      db.exec(QStringLiteral("INSERT INTO kartoteka (data, kwota, dost_nazwa, tytulem, id_my, bufor) "
                             "VALUES (?, ?, ?, ?, 1, 0)"),
              {data_sql(stan().data_startu.addDays(-(i % 700))),
               QStringLiteral("%1,%2").arg(i % 5000).arg(i % 100, 2, 10, QLatin1Char('0')),
               QStringLiteral("Hurtownia Łódzka nr %1 sp. z o.o.").arg(i % 997),
               QStringLiteral("Faktura VAT %1/2024").arg(i)});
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

void BM_WierszeGrupy(benchmark::State& state) {
  kartoteka();
  const KryteriaGrupy k = *kryteria_grupy(8);
  for (auto _ : state) {
    benchmark::DoNotOptimize(dokumenty_rejestru(0, k.zakres(stan().data_startu), k.bufor).size());
  }
}
BENCHMARK(BM_WierszeGrupy)->Unit(benchmark::kMillisecond);

// Choosing "the last two years" and then "today" in the open register, each
// time until the list has been painted.
void BM_WyborGrupyWOknie(benchmark::State& state) {
  kartoteka();
  frmAktualne okno;
  okno.resize(1200, 800);
  okno.show();
  QTreeWidget* drzewo = okno.TreeView1;
  QTreeWidgetItem* zatwierdzone = drzewo->topLevelItem(1);
  for (auto _ : state) {
    drzewo->setCurrentItem(zatwierdzone->child(6));
    okno.repaint();
    drzewo->setCurrentItem(zatwierdzone->child(0));
    okno.repaint();
  }
}
BENCHMARK(BM_WyborGrupyWOknie)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  przygotuj_aplikacje(app);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
