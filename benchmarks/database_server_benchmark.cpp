// The program on a PostgreSQL server beside the same program on its
// database file, over the same 200,000 documents of the last two years
// (100,000 bank transfers, 50,000 ZUS and 50,000 tax payments): opening a
// register group of the 100,000 transfers, "Pokaż !" of a report over all
// 200,000, and storing 1,000 bank transfers one by one as the transfer
// screen stores them. The first argument is the engine: 0 the file, 1 the
// server. Beside each, its floor: on the file the same SQL stepped through
// the sqlite3 C API, on the server the same SQL run by psql; the stores'
// floor commits as often as the program does (each INSERT in a transaction
// of its own), and both give the 99th percentile of one store (the counter
// p99_ms) beside the whole. The server does part of the work in its own
// processes, so every figure here is wall-clock time.
//
// Runs only with a server: scripts/pg_cluster.sh names one in
// FORMULANT_PG_HOST, FORMULANT_PG_PORT and FORMULANT_PG_USER (a user that
// may create databases, with no password); a database of its own is made
// there and dropped at the end.
#include <benchmark/benchmark.h>
#include <unistd.h>
#include <QCheckBox>
#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <numeric>

#include "bank/BankDocument.h"
#include "bank/BankTransfer.h"
#include "benchmarks/PsqlFloor.h"
#include "benchmarks/SampleDatabase.h"
#include "benchmarks/SqliteFloor.h"
#include "domain/AppError.h"
#include "storage/AppState.h"
#include "storage/DatabaseTransfer.h"
#include "widgets/DateField.h"
#include "storage/PagedRows.h"
#include "widgets/RowListView.h"
#include "storage/SqlText.h"
#include "register/RegisterGroups.h"
#include "register/RegisterWindow.h"
#include "register/ReportsWindow.h"

namespace {

constexpr int kDni = 700;
constexpr int kZapisow = 1000;
// Rounds of a list's floor timed in one go.
constexpr int kRund = 10;

DatabaseServer serwer_srodowiska(const QString& baza) {
  DatabaseServer s;
  s.host = qEnvironmentVariable("FORMULANT_PG_HOST");
  s.port = qEnvironmentVariableIntValue("FORMULANT_PG_PORT");
  s.uzytkownik = qEnvironmentVariable("FORMULANT_PG_USER");
  s.baza = baza;
  return s;
}

void na_serwerze(const QString& sql) {
  Database admin(QStringLiteral("administracja_pomiaru"));
  QString blad;
  if (!admin.openServer(serwer_srodowiska(QStringLiteral("postgres")), {}, &blad)) throw AppError(-1, blad);
  admin.exec(sql);
}

// The sample database as a file, and copied into a new database of the
// server by the program's own copy, with the server's statistics taken as
// its upkeep takes them.
class Bazy {
 public:
  Bazy() {
    RozmiarBazy r;
    r.przelewow = 100000;
    r.zus = 50000;
    r.skarbowych = 50000;
    przygotuj_baze(katalog_.path(), r);
    serwer_ = serwer_srodowiska(QStringLiteral("formulant_pomiar_%1").arg(getpid()));
    na_serwerze(QStringLiteral("CREATE DATABASE %1 ENCODING 'UTF8' TEMPLATE template0").arg(serwer_.baza));
    Database cel(QStringLiteral("serwer_pomiaru"));
    QString blad;
    if (!cel.openServer(serwer_, {}, &blad)) throw AppError(-1, blad);
    przenoszenie::kopiuj_baze(stan().baza_danych, cel);
    cel.exec(QStringLiteral("VACUUM ANALYZE"));
  }
  ~Bazy() {
    resetuj_stan();
    na_serwerze(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(serwer_.baza));
  }
  QString plik() const { return katalog_.path() + QStringLiteral("/dane/przelewy.mdb"); }
  const DatabaseServer& serwer() const { return serwer_; }

 private:
  QTemporaryDir katalog_;
  DatabaseServer serwer_;
};

Bazy& bazy() {
  static std::unique_ptr<Bazy> b;
  if (!b) {
    b = std::make_unique<Bazy>();
    // Dropped while the application still stands.
    qAddPostRoutine([] { b.reset(); });
  }
  return *b;
}

bool jest_serwer(benchmark::State& state) {
  if (!qEnvironmentVariableIsEmpty("FORMULANT_PG_HOST")) return true;
  state.SkipWithError("no PostgreSQL server: run inside scripts/pg_cluster.sh");
  return false;
}

// The program's database on the engine of the benchmark's first argument.
bool na_silniku(benchmark::State& state) {
  if (!jest_serwer(state)) return false;
  Bazy& b = bazy();
  Database& db = stan().baza_danych;
  db.close();
  QString blad;
  const bool otwarta = state.range(0) == 1 ? db.openServer(b.serwer(), {}, &blad) : db.open(b.plik(), &blad);
  if (!otwarta) state.SkipWithError(blad.toStdString().c_str());
  return otwarta;
}

sqlengine::Engine silnik(benchmark::State& state) {
  return state.range(0) == 1 ? sqlengine::Engine::Postgres : sqlengine::Engine::Sqlite;
}

// One statement of a floor with its values.
struct Polecenie {
  QString sql;
  QVariantList wartosci;
};

// Runs the statements `rund` times per iteration, after one round that is
// not counted (the caches warmed as the program's own connection has them),
// and times one round: through the C API on the file, through psql on the
// server (timed by psql, all rounds in one psql).
void podloga(benchmark::State& state, const std::vector<Polecenie>& polecenia, int rund) {
  if (!jest_serwer(state)) return;
  if (state.range(0) == 1) {
    QStringList tekst;
    for (const Polecenie& p : polecenia) tekst << z_wartosciami(p.sql, p.wartosci);
    const PodlogaPsql psql(bazy().serwer());
    for (auto _ : state) state.SetIterationTime(psql.wykonaj(tekst, rund) / 1000.0);
    return;
  }
  PodlogaSqlite sqlite(bazy().plik(), PodlogaSqlite::Mode::Write);
  const auto runda = [&] {
    for (const Polecenie& p : polecenia) sqlite.wykonaj(p.sql, p.wartosci);
  };
  runda();
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    for (int r = 0; r < rund; ++r) runda();
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
                           rund);
  }
}

// From the group "today" to "the last two years" (every transfer) and back,
// each until the list has been painted.
void BM_GrupaRejestru(benchmark::State& state) {
  if (!na_silniku(state)) return;
  RegisterWindow okno;
  okno.resize(1200, 800);
  okno.show();
  QTreeWidgetItem* zatwierdzone = okno.groupTree->topLevelItem(1);
  for (auto _ : state) {
    okno.groupTree->setCurrentItem(zatwierdzone->child(6));
    okno.repaint();
    okno.groupTree->setCurrentItem(zatwierdzone->child(0));
    okno.repaint();
  }
  state.counters["wierszy"] = okno.rowList->model()->rowCount();
}

// The group's count and the first page the view shows, of both groups.
void BM_GrupaRejestruPodloga(benchmark::State& state) {
  const auto wartosci = [](int grupa) {
    return kryteria_grupy(grupa)->zakres(QDate::currentDate()).wartosci()
           << bufor_sql(kryteria_grupy(grupa)->bufor);
  };
  const auto strona = [&](int grupa) { return wartosci(grupa) << PagedRows::kWierszyStrony << 0; };
  const QString liczba =
      QStringLiteral("SELECT COUNT(*) FROM kartoteka WHERE data BETWEEN ? AND ? AND bufor = ?");
  const QString kolumny =
      QStringLiteral("SELECT data, kwota, dost_nazwa, tytulem, nr_id FROM kartoteka WHERE ");
  const QString koniec = QStringLiteral(") ORDER BY nr_id ASC LIMIT ? OFFSET ?");
  const QString dlugi = QStringLiteral("(%1 BETWEEN ? AND ? AND %2 = ?")
                            .arg(sqlengine::withoutIndex(QStringLiteral("data"), silnik(state)),
                                 sqlengine::withoutIndex(QStringLiteral("bufor"), silnik(state)));
  podloga(state,
          {{liczba, wartosci(8)},
           {kolumny + dlugi + koniec, strona(8)},
           {liczba, wartosci(2)},
           {kolumny + QStringLiteral("(data BETWEEN ? AND ? AND bufor = ?") + koniec, strona(2)}},
          kRund);
}

// "Pokaż !" over the two years, working copies included, until the list is
// painted.
void BM_Raport(benchmark::State& state) {
  if (!na_silniku(state)) return;
  ReportsWindow okno;
  okno.resize(1000, 700);
  okno.show();
  okno.fromDate->ustaw_date(QDate::currentDate().addDays(-kDni));
  okno.withWorkingCopiesBox->setChecked(true);
  for (auto _ : state) {
    okno.GetTitles();
    okno.repaint();
  }
  state.counters["wierszy"] = okno.rowList->model()->rowCount();
}

// The count of each kind and the first page, of the tax payments, that the
// list shows.
void BM_RaportPodloga(benchmark::State& state) {
  const QVariantList daty = {data_sql(QDate::currentDate().addDays(-kDni)), data_sql(QDate::currentDate())};
  std::vector<Polecenie> p;
  for (const char* tabela : {"kartotekaskarbowy", "kartoteka", "kartotekazus"}) {
    p.push_back(
        {QStringLiteral("SELECT COUNT(*) FROM %1 WHERE data BETWEEN ? AND ?").arg(QLatin1String(tabela)),
         daty});
  }
  p.push_back({QStringLiteral("SELECT data, kwota, nazwaus, nazwaplatnik, identyfikacjazobowiazania, nr_id "
                              "FROM kartotekaskarbowy WHERE (data BETWEEN ? AND ?) "
                              "ORDER BY data ASC, nr_id ASC LIMIT ? OFFSET ?"),
               daty + QVariantList{PagedRows::kWierszyStrony, 0}});
  podloga(state, p, kRund);
}

// A bank transfer as the transfer screen builds it.
BankTransfer przelew() {
  BankTransfer d;
  d.id_kontrah = 17;
  d.id_my = 1;
  d.my_nazwa = QStringLiteral("Biuro Rachunkowe Kowalski sp. z o.o.");
  d.my_adres = QStringLiteral("ul. Piotrkowska 12, 90-001 Łódź");
  d.my_lk = QStringLiteral("12");
  d.my_bank = QStringLiteral("10201026");
  d.my_konto = QStringLiteral("0000123456789012");
  d.dost_nazwa = QStringLiteral("Hurtownia Łódzka nr 17 sp. z o.o.");
  d.dost_adres = QStringLiteral("ul. Zielona 5, 91-123 Łódź");
  d.dost_lk = QStringLiteral("34");
  d.dost_bank = QStringLiteral("11402004");
  d.dost_konto = QStringLiteral("0000987654321098");
  d.tytulem = QStringLiteral("Faktura VAT 17/2026");
  d.kwota = QStringLiteral("1234,56");
  d.data = QDate::currentDate();
  return d;
}

// The 99th percentile of the stores' milliseconds.
double percentyl99(std::vector<double> ms) {
  if (ms.empty()) return 0;
  std::sort(ms.begin(), ms.end());
  return ms[std::min(ms.size() - 1, static_cast<std::size_t>(std::ceil(0.99 * ms.size())) - 1)];
}

// 1,000 transfers stored one by one, each its own transaction as each is a
// user's store.
void BM_Zapis(benchmark::State& state) {
  if (!na_silniku(state)) return;
  const BankTransfer przelew_do_zapisu = przelew();
  BankDocument dokument;
  std::vector<double> zapisy;
  for (auto _ : state) {
    for (int i = 0; i < kZapisow; ++i) {
      const auto start = std::chrono::steady_clock::now();
      dokument.zapisz_kartoteka(przelew_do_zapisu);
      zapisy.push_back(
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
  }
  state.counters["p99_ms"] = percentyl99(zapisy);
  state.SetItemsProcessed(state.iterations() * kZapisow);
}

// The same stores with the same values, each its own transaction as the
// program's are: its start (on a file taking the write lock at once, as
// the program's does), the INSERT handing back its key, the commit.
void BM_ZapisPodloga(benchmark::State& state) {
  if (!jest_serwer(state)) return;
  const sqlengine::Engine e = silnik(state);
  const BankTransfer d = przelew();
  const Polecenie wstaw{
      sqlengine::insertReturningKey(
          QStringLiteral(
              "INSERT INTO kartoteka (data, my_nazwa, my_adres, my_konto, dost_nazwa, dost_adres, "
              "dost_konto, tytulem, tytulemcd, kwota, id_kontrah, id_my, dost_lk, dost_bank, my_lk, "
              "my_bank, bufor) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
          QStringLiteral("nr_id"), e),
      {data_sql(d.data), d.my_nazwa, d.my_adres, d.my_konto, d.dost_nazwa, d.dost_adres, d.dost_konto,
       d.tytulem, QVariant(), d.kwota, d.id_kontrah, d.id_my, d.dost_lk, d.dost_bank, d.my_lk, d.my_bank, 0}};
  const std::vector<Polecenie> zapis{
      {sqlengine::beginStatement(e), {}}, wstaw, {QStringLiteral("COMMIT"), {}}};
  std::vector<double> zapisy;
  if (e == sqlengine::Engine::Postgres) {
    QStringList tekst;
    for (int i = 0; i < kZapisow; ++i) {
      for (const Polecenie& p : zapis) tekst << z_wartosciami(p.sql, p.wartosci);
    }
    const PodlogaPsql psql(bazy().serwer());
    for (auto _ : state) {
      const std::vector<double> czasy = psql.czasy(tekst, 1);
      double razem = 0;
      for (std::size_t i = 0; i + zapis.size() <= czasy.size(); i += zapis.size()) {
        zapisy.push_back(std::accumulate(czasy.begin() + static_cast<std::ptrdiff_t>(i),
                                         czasy.begin() + static_cast<std::ptrdiff_t>(i + zapis.size()), 0.0));
        razem += zapisy.back();
      }
      state.SetIterationTime(razem / 1000.0);
    }
  } else {
    PodlogaSqlite sqlite(bazy().plik(), PodlogaSqlite::Mode::Write);
    for (auto _ : state) {
      const auto poczatek = std::chrono::steady_clock::now();
      for (int i = 0; i < kZapisow; ++i) {
        const auto start = std::chrono::steady_clock::now();
        for (const Polecenie& p : zapis) sqlite.wykonaj(p.sql, p.wartosci);
        zapisy.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
      }
      state.SetIterationTime(
          std::chrono::duration<double>(std::chrono::steady_clock::now() - poczatek).count());
    }
  }
  state.counters["p99_ms"] = percentyl99(zapisy);
  state.SetItemsProcessed(state.iterations() * kZapisow);
}

void registruj() {
  for (const auto& [nazwa, f, reczny] :
       {std::tuple{"BM_GrupaRejestru", &BM_GrupaRejestru, false},
        std::tuple{"BM_GrupaRejestruPodloga", &BM_GrupaRejestruPodloga, true},
        std::tuple{"BM_Raport", &BM_Raport, false}, std::tuple{"BM_RaportPodloga", &BM_RaportPodloga, true},
        std::tuple{"BM_Zapis", &BM_Zapis, false}, std::tuple{"BM_ZapisPodloga", &BM_ZapisPodloga, true}}) {
    auto* b = benchmark::RegisterBenchmark(nazwa, f)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
    if (reczny) {
      b->UseManualTime();
    } else {
      b->UseRealTime();
    }
    // A thousand stores, each flushed to the disk, take long enough to be
    // timed once.
    if (f == &BM_Zapis || f == &BM_ZapisPodloga) {
      b->Iterations(1);
    } else if (reczny) {
      b->Iterations(5);
    }
  }
}
[[maybe_unused]] const bool zarejestrowane = (registruj(), true);

}  // namespace
