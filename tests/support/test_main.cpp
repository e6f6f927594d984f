// Test programs run without a display and with the program's own set-up.
// What the program keeps in the user's cache folder (the toolbar pictures)
// goes to a folder of the test run's own, never into the user's.
#include <gtest/gtest.h>
#include <QApplication>
#include <QTemporaryDir>

#include "app/ApplicationSetup.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  const QTemporaryDir pamiec_podreczna;
  qputenv("XDG_CACHE_HOME", pamiec_podreczna.path().toLocal8Bit());
  QApplication app(argc, argv);
  przygotuj_aplikacje(app);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
