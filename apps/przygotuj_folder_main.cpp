// Prepares a program folder: settings file, database, working folders and
// the pictures of the print layouts. With --wpisy-pulpitu it writes the
// desktop's menu entries of the programs in the folder instead.
#include <QDir>
#include <QGuiApplication>
#include <QTextStream>

#include "domain/AppError.h"
#include "app/DesktopEntries.h"
#include "storage/Installation.h"
#include "printing/LayoutPictures.h"

int main(int argc, char** argv) {
  // The pictures are drawn without a screen.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  QTextStream out(stdout);
  QTextStream err(stderr);
  const QStringList argumenty = QCoreApplication::arguments().mid(1);
  const bool wpisy = argumenty.value(0) == QStringLiteral("--wpisy-pulpitu");
  if (argumenty.size() != (wpisy ? 2 : 1)) {
    err << "użycie: przygotuj_folder [--wpisy-pulpitu] KATALOG_PROGRAMU\n";
    return 2;
  }
  try {
    const QString katalog = argumenty.last();
    if (wpisy) {
      for (const QString& plik : zapisz_wpisy_pulpitu(katalog, katalog_wpisow_pulpitu(katalog))) {
        out << "-- Wpis w menu: " << plik << "\n";
      }
      return 0;
    }
    przygotuj_folder_programu(katalog);
    zapisz_obrazki_ukladow(QDir(katalog).filePath(QStringLiteral("img")));
  } catch (const AppError& e) {
    err << e.opis() << "\n";
    return 1;
  }
  return 0;
}
