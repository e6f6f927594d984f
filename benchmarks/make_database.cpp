// Builds a program folder with a benchmark database for scripts/benchmarks.sh:
//   formulant_bench_db FOLDER TRANSFERS ZUS TAX INCOMING
#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

#include "benchmarks/SampleDatabase.h"
#include "domain/AppError.h"
#include "storage/AppState.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList a = QCoreApplication::arguments();
  if (a.size() != 6) {
    std::fprintf(stderr, "użycie: formulant_bench_db FOLDER PRZELEWOW ZUS SKARBOWYCH WPLYWOW\n");
    return 2;
  }
  RozmiarBazy r;
  r.przelewow = a[2].toInt();
  r.zus = a[3].toInt();
  r.skarbowych = a[4].toInt();
  r.wplywow = a[5].toInt();
  try {
    przygotuj_baze(a[1], r);
  } catch (const AppError& e) {
    std::fprintf(stderr, "%s\n", qPrintable(e.opis()));
    return 1;
  }
  stan().baza_danych.close();
  return 0;
}
