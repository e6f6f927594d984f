#include <QApplication>
#include <QMainWindow>

#include "core/ApplicationSetup.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Bazolog"));
  przygotuj_aplikacje(app);

  QMainWindow okno;
  okno.setWindowTitle(QStringLiteral("Bazolog"));
  okno.show();
  return app.exec();
}
