// The floor of the start-up and memory figures: a Qt program that shows an
// empty main window and ends as soon as the window is up. Like the program
// it loads the Polish translations and the font stand-ins, and the faces its
// first windows show (regular, bold and italic), so the ratio compares the
// program's own work alone.
#include <QApplication>
#include <QFontMetrics>
#include <QMainWindow>
#include <QTimer>
#include <utility>

#include "app/LanguageAndFonts.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  ustaw_jezyk_i_czcionki(app);
  for (const auto& [gruba, kursywa] : {std::pair{false, false}, {true, false}, {false, true}}) {
    QFont czcionka = QApplication::font();
    czcionka.setBold(gruba);
    czcionka.setItalic(kursywa);
    QFontMetrics(czcionka).horizontalAdvance(QStringLiteral("Formulant"));
  }
  QMainWindow okno;
  okno.setWindowTitle(QStringLiteral("Formulant"));
  okno.showMaximized();
  QTimer::singleShot(0, &app, [] { QCoreApplication::exit(0); });
  return app.exec();
}
