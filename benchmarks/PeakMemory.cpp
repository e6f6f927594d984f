/*
 * Reads this process's memory figures from the Linux /proc files and hands them to a benchmark as
 * counters. The starting size sits in a file-wide variable, so a new start overwrites the previous
 * one.
 */
#include "benchmarks/PeakMemory.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QByteArray>
#include <QFile>

namespace {

// A "Vm...:" line of /proc/self/status in MB.
double pole_mb(const char* pole) {
  QFile f(QStringLiteral("/proc/self/status"));
  if (!f.open(QIODevice::ReadOnly)) return 0;
  const QByteArray nazwa(pole);
  for (const QByteArray& linia : f.readAll().split('\n')) {
    // A line "VmRSS:   20480 kB" is cut down to "20480" and returned as 20.
    if (linia.startsWith(nazwa)) return linia.mid(nazwa.size()).trimmed().split(' ').first().toDouble() / 1024.0;
  }
  return 0;
}

double na_starcie_mb = 0;

}  // namespace

void zacznij_pomiar_pamieci() {
  // Trimmed before the peak is reset, or freed heap would still count in it.
  malloc_trim(0);
  // "5" resets the peak to the present size (Linux 4.0 and later).
  QFile f(QStringLiteral("/proc/self/clear_refs"));
  if (f.open(QIODevice::WriteOnly)) f.write("5");
  na_starcie_mb = pole_mb("VmRSS:");
}

void zapisz_pomiar_pamieci(benchmark::State& state) {
  const double szczyt = pole_mb("VmHWM:");
  state.counters["szczyt_MB"] = szczyt;
  state.counters["przyrost_MB"] = szczyt - na_starcie_mb;
}
