// The contractor list over 20,000 contractors: opening it (the count and
// the first page in the order of the short name), each keystroke of a
// typed beginning of a name (the count and the first page of the rows that
// start with it, by name), and the same keystrokes typed into the window's
// filter box (the list, its model and the card of the first row together).
// Beside the first two, their floor: the same SQL stepped through the
// sqlite3 C API. Every benchmark also reports the peak memory of its
// process.
#include <benchmark/benchmark.h>
#include <QApplication>
#include <QLineEdit>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>

#include "benchmarks/PeakMemory.h"
#include "benchmarks/SqliteFloor.h"
#include "contractors/ContractorListFilter.h"
#include "contractors/ContractorListModel.h"
#include "contractors/ContractorListWindow.h"
#include "storage/AppState.h"
#include "storage/ContractorSearchKeys.h"
#include "storage/Installation.h"

namespace {

constexpr int kKontrahentow = 20000;

// A program folder whose kontrach holds kKontrahentow rows with Polish
// names of a few common shapes.
class Kartoteka {
 public:
  Kartoteka() {
    przygotuj_folder_programu(katalog_.path());
    stan().katalog_programu = katalog_.path();
    stan().baza_danych.open(plik());
    const QStringList poczatki{
        QStringLiteral("Firma"),        QStringLiteral("Łódzka Spółdzielnia"), QStringLiteral("Hurtownia"),
        QStringLiteral("Zakład Usług"), QStringLiteral("Przedsiębiorstwo"),    QStringLiteral("Ślusarstwo"),
        QStringLiteral("Apteka"),       QStringLiteral("Biuro Rachunkowe")};
    const QStringList miasta{QStringLiteral("Łódź"), QStringLiteral("Warszawa"), QStringLiteral("Kraków"),
                             QStringLiteral("Gdańsk"), QStringLiteral("Zielona Góra")};
    Database& db = stan().baza_danych;
    Transaction tx(db);
    const QString sql =
        QStringLiteral(
            "INSERT INTO kontrach (skrot, nazwa, nip, miejscowosc, klienturzad, czypracownik, "
            "domyslnekonto, %1) VALUES (?, ?, ?, ?, ?, ?, 0, ?, ?, ?, ?)")
            .arg(klucze_kontrahenta::kolumny(QStringLiteral("kontrach")).join(QStringLiteral(", ")));
    for (int i = 0; i < kKontrahentow; ++i) {
      const QString skrot = QStringLiteral("K%1").arg((i * 7919) % kKontrahentow, 5, 10, QLatin1Char('0'));
      const QString nazwa =
          QStringLiteral("%1 %2 sp. z o.o.").arg(poczatki[i % poczatki.size()]).arg(i * 31 % 99991);
      const QString nip = QString::number(7250000000LL + i);
      const QString& miasto = miasta[i % miasta.size()];
      db.exec(sql, QVariantList{skrot, nazwa, nip, miasto, i % 50 == 0 ? 1 : 0, i % 7 == 0 ? 1 : 0} +
                       klucze_kontrahenta::wartosci(skrot, nazwa, miasto, nip));
    }
    tx.commit();
  }
  ~Kartoteka() { resetuj_stan(); }
  QString plik() const { return katalog_.path() + QStringLiteral("/dane/przelewy.mdb"); }

 private:
  QTemporaryDir katalog_;
};

Kartoteka& kartoteka() {
  static Kartoteka k;
  return k;
}

const QString kWpisywane = QStringLiteral("łódzka s");

// The list as the window opens it, and as it lists the names that start
// with the first `znakow` characters typed.
ContractorListFilter na_poczatek() {
  ContractorListFilter s;
  s.porzadek = ContractorListFilter::SortOrder::ShortName;
  return s;
}
ContractorListFilter wpisane(int znakow) {
  ContractorListFilter s;
  s.kolumna = ContractorListFilter::Column::Name;
  s.tekst = kWpisywane.left(znakow);
  s.porzadek = ContractorListFilter::SortOrder::Name;
  return s;
}

// The model set and the rows of a screenful read.
void pokaz(ContractorListModel& m, const ContractorListFilter& s) {
  m.ustaw(ContractorRecord::kKontrach, s);
  for (int i = 0; i < std::min(m.rowCount(), 30); ++i) {
    benchmark::DoNotOptimize(m.index(i, ContractorListModel::kNazwa).data());
  }
}

// The same SQL the model runs: the count and the first page.
void podloga(PodlogaSqlite& p, const ContractorListFilter& s) {
  const PagedRows::Part c = czesc_listy(ContractorRecord::kKontrach, s, sqlengine::Engine::Sqlite);
  p.wykonaj(QStringLiteral("SELECT COUNT(*) FROM ") + c.tabela + QStringLiteral(" WHERE ") + c.warunek,
            c.wartosci);
  QStringList porzadek;
  for (const QString& k : c.klucz) porzadek << k + QStringLiteral(" ASC");
  p.wykonaj(QStringLiteral("SELECT ") + c.kolumny + QStringLiteral(" FROM ") + c.tabela +
                QStringLiteral(" WHERE (") + c.warunek + QStringLiteral(") ORDER BY ") +
                porzadek.join(QStringLiteral(", ")) + QStringLiteral(" LIMIT ? OFFSET ?"),
            QVariantList(c.wartosci) << PagedRows::kWierszyStrony << 0);
}

void BM_OtwarcieListy(benchmark::State& state) {
  kartoteka();
  ContractorListModel m;
  zacznij_pomiar_pamieci();
  for (auto _ : state) pokaz(m, na_poczatek());
  zapisz_pomiar_pamieci(state);
}
BENCHMARK(BM_OtwarcieListy)->Unit(benchmark::kMillisecond);

void BM_OtwarcieListyPodloga(benchmark::State& state) {
  PodlogaSqlite p(kartoteka().plik());
  zacznij_pomiar_pamieci();
  for (auto _ : state) podloga(p, na_poczatek());
  zapisz_pomiar_pamieci(state);
}
BENCHMARK(BM_OtwarcieListyPodloga)->Unit(benchmark::kMillisecond);

// Each keystroke of "łódzka s" in turn, and back to an empty filter.
void BM_FiltrSzybki(benchmark::State& state) {
  kartoteka();
  ContractorListModel m;
  int znakow = 0;
  zacznij_pomiar_pamieci();
  for (auto _ : state) {
    pokaz(m, wpisane(znakow));
    znakow = (znakow + 1) % (kWpisywane.size() + 1);
  }
  zapisz_pomiar_pamieci(state);
}
BENCHMARK(BM_FiltrSzybki)->Unit(benchmark::kMicrosecond);

void BM_FiltrSzybkiPodloga(benchmark::State& state) {
  PodlogaSqlite p(kartoteka().plik());
  int znakow = 0;
  zacznij_pomiar_pamieci();
  for (auto _ : state) {
    podloga(p, wpisane(znakow));
    znakow = (znakow + 1) % (kWpisywane.size() + 1);
  }
  zapisz_pomiar_pamieci(state);
}
BENCHMARK(BM_FiltrSzybkiPodloga)->Unit(benchmark::kMicrosecond);

// The same keystrokes typed into the window's "Nazwa" box: the filter, the
// list's model and view, and the card of the first row.
void BM_WpisywanieWFiltrOkna(benchmark::State& state) {
  kartoteka();
  ContractorListWindow okno(ContractorPurpose::Recipient);
  okno.show();
  auto* filtr = okno.findChild<QLineEdit*>(QStringLiteral("filtrNazwa"));
  int znakow = 0;
  zacznij_pomiar_pamieci();
  for (auto _ : state) {
    filtr->setText(kWpisywane.left(znakow));
    znakow = (znakow + 1) % (kWpisywane.size() + 1);
    QApplication::processEvents();
  }
  zapisz_pomiar_pamieci(state);
}
BENCHMARK(BM_WpisywanieWFiltrOkna)->Unit(benchmark::kMillisecond);

}  // namespace
