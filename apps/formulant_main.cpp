#include <QApplication>
#include <QMainWindow>

#include "core/ApplicationSetup.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Formulant"));
  przygotuj_aplikacje(app);

  QMainWindow okno;
  okno.setWindowTitle(QStringLiteral("Formulant"));
  okno.showMaximized();
  return app.exec();
}
