// The contractor list over 20,000 contractors: reading the rows, a quick
// filter over them, and typing into the window's filter box (filter, list
// and card together).
#include <benchmark/benchmark.h>
#include <QApplication>
#include <QLineEdit>
#include <QStringList>
#include <QTemporaryDir>

#include "contractors/ContractorListFilter.h"
#include "contractors/ContractorListWindow.h"
#include "contractors/ContractorRecord.h"
#include "core/AppState.h"
#include "core/Installation.h"

namespace {

constexpr int kKontrahentow = 20000;

// A program folder whose kontrach holds kKontrahentow rows with Polish
// names of a few common shapes.
class Kartoteka {
 public:
  Kartoteka() {
    przygotuj_folder_programu(katalog_.path());
    stan().katalog_programu = katalog_.path();
    stan().baza_danych.open(katalog_.path() + QStringLiteral("/dane/przelewy.mdb"));
    const QStringList poczatki{
        QStringLiteral("Firma"),        QStringLiteral("Łódzka Spółdzielnia"), QStringLiteral("Hurtownia"),
        QStringLiteral("Zakład Usług"), QStringLiteral("Przedsiębiorstwo"),    QStringLiteral("Ślusarstwo"),
        QStringLiteral("Apteka"),       QStringLiteral("Biuro Rachunkowe")};
    const QStringList miasta{QStringLiteral("Łódź"), QStringLiteral("Warszawa"), QStringLiteral("Kraków"),
                             QStringLiteral("Gdańsk"), QStringLiteral("Zielona Góra")};
    Database& db = stan().baza_danych;
    Transaction tx(db);
    for (int i = 0; i < kKontrahentow; ++i) {
      db.exec(
          QStringLiteral("INSERT INTO kontrach (skrot, nazwa, nip, miejscowosc, klienturzad, czypracownik, "
                         "domyslnekonto) VALUES (?, ?, ?, ?, ?, ?, 0)"),
          {QStringLiteral("K%1").arg((i * 7919) % kKontrahentow, 5, 10, QLatin1Char('0')),
           QStringLiteral("%1 %2 sp. z o.o.").arg(poczatki[i % poczatki.size()]).arg(i * 31 % 99991),
           QString::number(7250000000LL + i), miasta[i % miasta.size()], i % 50 == 0 ? 1 : 0,
           i % 7 == 0 ? 1 : 0});
    }
    tx.commit();
    stan().tryb_kartoteki = 1;
  }
  ~Kartoteka() { resetuj_stan(); }

 private:
  QTemporaryDir katalog_;
};

Kartoteka& kartoteka() {
  static Kartoteka k;
  return k;
}

void BM_WczytanieListy(benchmark::State& state) {
  kartoteka();
  ContractorRecord rekord;
  for (auto _ : state) {
    ListaKontrahentow lista(rekord.wiersze_listy(ContractorRecord::kKontrach));
    benchmark::DoNotOptimize(lista.rozmiar());
  }
}
BENCHMARK(BM_WczytanieListy)->Unit(benchmark::kMillisecond);

// What each keystroke of "łódzka s" costs in the filter itself.
void BM_FiltrSzybki(benchmark::State& state) {
  kartoteka();
  const ListaKontrahentow lista(ContractorRecord().wiersze_listy(ContractorRecord::kKontrach));
  const QString wpisywane = QStringLiteral("łódzka s");
  Sito s;
  s.kolumna = Sito::Kolumna::Nazwa;
  s.porzadek = Sito::Porzadek::Nazwa;
  int znakow = 0;
  for (auto _ : state) {
    s.tekst = wpisywane.left(znakow);
    znakow = (znakow + 1) % (wpisywane.size() + 1);
    benchmark::DoNotOptimize(lista.wybierz(s).size());
  }
}
BENCHMARK(BM_FiltrSzybki)->Unit(benchmark::kMicrosecond);

// The same keystrokes typed into the window's "Nazwa" box: the filter, the
// list's model and the card of the first row.
void BM_WpisywanieWFiltrOkna(benchmark::State& state) {
  kartoteka();
  ContractorListWindow okno(1);
  okno.show();
  auto* filtr = okno.findChild<QLineEdit*>(QStringLiteral("filtrNazwa"));
  const QString wpisywane = QStringLiteral("łódzka s");
  int znakow = 0;
  for (auto _ : state) {
    filtr->setText(wpisywane.left(znakow));
    znakow = (znakow + 1) % (wpisywane.size() + 1);
    QApplication::processEvents();
  }
}
BENCHMARK(BM_WpisywanieWFiltrOkna)->Unit(benchmark::kMillisecond);

}  // namespace
