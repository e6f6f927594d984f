#include <QApplication>
#include <QMainWindow>

#include "bank/Registration.h"
#include "core/ApplicationSetup.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Formulant"));
  przygotuj_aplikacje(app);
  zarejestruj_ekrany_bank();

  QMainWindow okno;
  okno.setWindowTitle(QStringLiteral("Formulant"));
  okno.showMaximized();
  return app.exec();
}
