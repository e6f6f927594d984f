#include <QApplication>

#include "archiver/frmArchiwizator.h"
#include "core/ApplicationSetup.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Archiwizator"));
  przygotuj_aplikacje(app);

  frmArchiwizator okno;
  okno.show();
  return app.exec();
}
