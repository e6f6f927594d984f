// The floor of the start-up and memory figures: a Qt program that shows an
// empty main window and ends as soon as the window is up.
#include <QApplication>
#include <QMainWindow>
#include <QTimer>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow okno;
  okno.setWindowTitle(QStringLiteral("Formulant"));
  okno.showMaximized();
  QTimer::singleShot(0, &app, [] { QCoreApplication::exit(0); });
  return app.exec();
}
