#include <QApplication>

#include "core/ApplicationSetup.h"
#include "repair/frmBazolog.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Bazolog"));
  przygotuj_aplikacje(app);

  frmBazolog okno;
  okno.show();
  return app.exec();
}
