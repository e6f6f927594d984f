// A bank statement of 10,000 movements (two thirds credits from known
// contractors, one third debits paying stored transfers) imported into a
// database with a history: 2,000 contractors, 20,000 transfers, 5,000 ZUS
// and 5,000 tax payments, 20,000 incoming payments and the 20,000 movements
// of the account's earlier statements. Measured is what the user waits for,
// the import from the file to the committed transaction, beside its floor,
// reading and parsing the same file alone. BM_WyciagImport also gives, from
// the same iterations, the floor (odczyt_ms) and what the import takes over
// it (ponad_odczyt_ms), both CPU time.
#include <benchmark/benchmark.h>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <ctime>
#include <utility>
#include <vector>

#include "benchmarks/SampleDatabase.h"
#include "domain/AccountCheck.h"
#include "storage/AppState.h"
#include "storage/Database.h"
#include "domain/Money.h"
#include "statement_import/Mt940Reader.h"
#include "statement_import/StatementImport.h"

namespace {

constexpr int kOperacji = 10000;

// Gives each account of the table (check digits, bank number, account
// number columns) the check digits its other 24 digits call for.
void popraw_cyfry_kontrolne(Database& db, const QString& tabela, const QString& klucz, const QString& lk,
                            const QString& bank, const QString& konto) {
  std::vector<std::pair<qint64, QString>> poprawki;
  QSqlQuery q = db.exec(QStringLiteral("SELECT %1, %2 || %3 FROM %4").arg(klucz, bank, konto, tabela));
  while (q.next()) {
    const QString cyfry = q.value(1).toString();
    if (cyfry.size() != 24) continue;
    std::uint8_t c[24];
    for (int i = 0; i < 24; ++i) c[i] = static_cast<std::uint8_t>(cyfry.at(i).unicode() - '0');
    poprawki.emplace_back(q.value(0).toLongLong(),
                          QStringLiteral("%1").arg(cyfry_kontrolne_nrb(c), 2, 10, QLatin1Char('0')));
  }
  for (const auto& [id, lk_nowe] : poprawki) {
    db.exec(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?").arg(tabela, lk, klucz), {lk_nowe, id});
  }
}

class Wyciag {
 public:
  Wyciag() {
    RozmiarBazy r;
    r.przelewow = 20000;
    r.zus = 5000;
    r.skarbowych = 5000;
    r.wplywow = 20000;
    przygotuj_baze(katalog_.path(), r);
    Database& db = stan().baza_danych;
    // The sample accounts carry four digits too many for an NRB, and no
    // check digits that fit them: a statement names only whole accounts.
    db.exec(QStringLiteral("UPDATE my SET mrachunek1 = substr(mrachunek1, 5)"));
    db.exec(QStringLiteral("UPDATE kontrach SET rachunek1 = substr(rachunek1, 5)"));
    db.exec(QStringLiteral(
        "UPDATE kartoteka SET my_konto = substr(my_konto, 5), dost_konto = substr(dost_konto, 5)"));
    {
      Transaction tx(db);
      popraw_cyfry_kontrolne(db, QStringLiteral("my"), QStringLiteral("id1"), QStringLiteral("mlk"),
                             QStringLiteral("mnr_banku"), QStringLiteral("mrachunek1"));
      popraw_cyfry_kontrolne(db, QStringLiteral("kontrach"), QStringLiteral("id1"), QStringLiteral("Lk"),
                             QStringLiteral("nr_banku"), QStringLiteral("rachunek1"));
      popraw_cyfry_kontrolne(db, QStringLiteral("kartoteka"), QStringLiteral("nr_id"), QStringLiteral("my_lk"),
                             QStringLiteral("my_bank"), QStringLiteral("my_konto"));
      popraw_cyfry_kontrolne(db, QStringLiteral("kartoteka"), QStringLiteral("nr_id"),
                             QStringLiteral("dost_lk"), QStringLiteral("dost_bank"), QStringLiteral("dost_konto"));
      tx.commit();
    }
    QSqlQuery m = db.exec(QStringLiteral("SELECT mlk || mnr_banku || mrachunek1 FROM my WHERE id1 = 1"));
    m.next();
    const QString konto = m.value(0).toString();
    // The movements of the account's earlier statements, before this one's
    // period.
    db.exec(QStringLiteral(
                "INSERT INTO wyciag_operacje (klucz, rachunek, data, kwota, tabela, nr_id) "
                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20000) "
                "SELECT lower(hex(randomblob(32))), ?, date('now', '-' || (701 + i % 700) || ' days'), "
                "'100,00', 'kartotekawplywy', i FROM n"),
            {konto});

    QStringList platnicy;
    QSqlQuery k = db.exec(QStringLiteral("SELECT Lk || nr_banku || rachunek1 FROM kontrach ORDER BY id1"));
    while (k.next()) platnicy << k.value(0).toString();
    struct Dokument {
      QDate data;
      QString kwota;
      QString konto;
    };
    std::vector<Dokument> dokumenty;
    QSqlQuery d =
        db.exec(QStringLiteral("SELECT data, kwota, dost_lk || dost_bank || dost_konto FROM kartoteka "
                               "WHERE id_my = 1 ORDER BY data DESC, nr_id"));
    while (d.next()) {
      dokumenty.push_back({QDate::fromString(d.value(0).toString(), Qt::ISODate), d.value(1).toString(),
                           d.value(2).toString()});
    }

    const QDate dzis = stan().data_startu;
    QString t = QStringLiteral(":20:ST1\r\n:25:/PL%1\r\n:28C:1/1\r\n:60F:C%2PLN0,00\r\n")
                    .arg(konto, dzis.addDays(-700).toString(QStringLiteral("yyMMdd")));
    Money saldo;
    for (int i = 0; i < kOperacji; ++i) {
      const bool obciazenie = i % 3 == 2 && static_cast<std::size_t>(i / 3) < dokumenty.size();
      QDate data;
      QString kwota, rachunek, tytul;
      if (obciazenie) {
        const Dokument& dok = dokumenty[static_cast<std::size_t>(i / 3)];
        data = dok.data;
        kwota = dok.kwota;
        rachunek = dok.konto;
        tytul = QStringLiteral("Przelew wychodzący");
      } else {
        data = dzis.addDays(-(i % 700));
        kwota = QStringLiteral("%1,%2").arg(1 + i * 13 % 9000).arg(i % 100, 2, 10, QLatin1Char('0'));
        rachunek = platnicy.at(i % platnicy.size());
        tytul = QStringLiteral("Zapłata za fakturę nr %1/2025 – dziękujemy").arg(i);
      }
      const Money m = *Money::parse(kwota);
      saldo += obciazenie ? Money::fromUnits(-m.units()) : m;
      t += QStringLiteral(
               ":61:%1%2%3%4N240NONREF//REF%5\r\n:86:020~00PRZELEW~20%6\r\n~21 część druga tytułu"
               "~32ŻÓŁTA ŁĄKA SPÓŁKA~33Z O.O.~38PL%7\r\n")
               .arg(data.toString(QStringLiteral("yyMMdd")), data.toString(QStringLiteral("MMdd")),
                    obciazenie ? QStringLiteral("D") : QStringLiteral("C"), kwota)
               .arg(i)
               .arg(tytul, rachunek);
    }
    t += QStringLiteral(":62F:%1%2PLN%3\r\n")
             .arg(saldo.units() < 0 ? QStringLiteral("D") : QStringLiteral("C"),
                  dzis.toString(QStringLiteral("yyMMdd")), Money::fromUnits(qAbs(saldo.units())).toText());
    plik_ = katalog_.filePath(QStringLiteral("wyciag.sta"));
    QFile f(plik_);
    f.open(QIODevice::WriteOnly);
    f.write(t.toUtf8());
    f.close();
    baza_ = stan().baza_danych.path();
    wzor_ = katalog_.filePath(QStringLiteral("wzor.mdb"));
    stan().baza_danych.close();
    QFile::copy(baza_, wzor_);
  }
  ~Wyciag() { resetuj_stan(); }

  QByteArray czytaj() const {
    QFile f(plik_);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
  }
  // The database as it was before any import.
  void od_nowa() const {
    stan().baza_danych.close();
    QFile::remove(baza_);
    QFile::copy(wzor_, baza_);
    stan().baza_danych.open(baza_);
  }

 private:
  QTemporaryDir katalog_;
  QString plik_;
  QString baza_;
  QString wzor_;
};

Wyciag& wyciag() {
  static Wyciag w;
  return w;
}

void BM_WyciagOdczyt(benchmark::State& state) {
  const Wyciag& w = wyciag();
  for (auto _ : state) {
    const Mt940Reading o = czytaj_mt940(w.czytaj());
    if (!o.ok() || o.wyciagi.front().operacje.size() != kOperacji) state.SkipWithError("nieczytelny wyciąg");
  }
}
BENCHMARK(BM_WyciagOdczyt)->Unit(benchmark::kMillisecond);

// CPU time of this thread in milliseconds, as the benchmark counts it.
double cpu_ms() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

void BM_WyciagImport(benchmark::State& state) {
  const Wyciag& w = wyciag();
  ImportResult wynik;
  double odczyt = 0;
  double import = 0;
  for (auto _ : state) {
    state.PauseTiming();
    w.od_nowa();
    double t = cpu_ms();
    benchmark::DoNotOptimize(czytaj_mt940(w.czytaj()));
    odczyt += cpu_ms() - t;
    state.ResumeTiming();
    t = cpu_ms();
    wynik = importuj_wyciag(stan().baza_danych, w.czytaj());
    import += cpu_ms() - t;
  }
  state.counters["odczyt_ms"] = benchmark::Counter(odczyt, benchmark::Counter::kAvgIterations);
  state.counters["ponad_odczyt_ms"] = benchmark::Counter(import - odczyt, benchmark::Counter::kAvgIterations);
  state.counters["wplywy"] = wynik.wplywy;
  state.counters["dopasowane"] = wynik.dopasowane;
  state.counters["bez_pary"] = wynik.bez_pary();
}
BENCHMARK(BM_WyciagImport)->Unit(benchmark::kMillisecond);

}  // namespace
