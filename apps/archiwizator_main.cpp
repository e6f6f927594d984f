/*
 * Sets up the Qt application, shows the archiver window and runs until it exits.
 */
#include <QApplication>

#include "archiver/ArchiverWindow.h"
#include "app/ApplicationSetup.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Archiwizator"));
  przygotuj_aplikacje(app);

  ArchiverWindow okno;
  okno.show();
  return app.exec();
}
