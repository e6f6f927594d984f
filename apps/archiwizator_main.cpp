#include <QApplication>
#include <QMainWindow>

#include "core/ApplicationSetup.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Archiwizator"));
  przygotuj_aplikacje(app);

  QMainWindow okno;
  okno.setWindowTitle(QStringLiteral("Archiwizator"));
  okno.show();
  return app.exec();
}
