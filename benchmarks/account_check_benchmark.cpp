// Checking an account number as the user types it: the whole check of a
// grouped account (its digits read, the sort code's check digit, the check
// digits modulo 97), beside the floor of a bare loop that only adds up the
// digits of the same texts.
#include <benchmark/benchmark.h>
#include <QString>
#include <QStringList>

#include "domain/AccountCheck.h"

namespace {

// Accounts as people type them: grouped, with "PL", some with a wrong digit.
const QStringList& konta() {
  static const QStringList k = [] {
    QStringList l;
    for (int i = 0; i < 64; ++i) {
      QString konto = QStringLiteral("PL61 1090 1014 0000 0712 1981 2874");
      if (i % 4 == 1) konto[konto.size() - 1 - i % 20] = QLatin1Char('0' + i % 10);
      if (i % 4 == 2) konto = QStringLiteral("27114020040000300201355387");
      l << konto;
    }
    return l;
  }();
  return k;
}

void BM_SprawdzKonto(benchmark::State& state) {
  const QStringList& k = konta();
  for (auto _ : state) {
    for (const QString& konto : k) benchmark::DoNotOptimize(sprawdz_konto(konto));
  }
  state.SetItemsProcessed(state.iterations() * k.size());
}
BENCHMARK(BM_SprawdzKonto);

void BM_SprawdzKontoPodloga(benchmark::State& state) {
  const QStringList& k = konta();
  for (auto _ : state) {
    for (const QString& konto : k) {
      int suma = 0;
      for (const QChar c : konto) {
        if (c.unicode() >= u'0' && c.unicode() <= u'9') suma += c.unicode() - u'0';
      }
      benchmark::DoNotOptimize(suma);
    }
  }
  state.SetItemsProcessed(state.iterations() * k.size());
}
BENCHMARK(BM_SprawdzKontoPodloga);

}  // namespace
