/*
 * Sets up the Qt application, shows the repair window and runs until it exits.
 */
#include <QApplication>

#include "app/ApplicationSetup.h"
#include "repair/RepairWindow.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Bazolog"));
  przygotuj_aplikacje(app);

  RepairWindow okno;
  okno.show();
  return app.exec();
}
