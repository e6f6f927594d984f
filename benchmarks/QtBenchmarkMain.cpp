// The main() of every benchmark program: a Qt application without a display,
// set up as the program sets itself up, around Google Benchmark.
#include <benchmark/benchmark.h>
#include <QApplication>

#include "app/ApplicationSetup.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  przygotuj_aplikacje(app);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
