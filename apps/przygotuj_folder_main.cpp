// Prepares a program folder: settings file, database, working folders and
// the pictures of the print layouts.
#include <QDir>
#include <QGuiApplication>
#include <QTextStream>

#include "core/AppError.h"
#include "core/Installation.h"
#include "printing/LayoutPictures.h"

int main(int argc, char** argv) {
  // The pictures are drawn without a screen.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  QTextStream err(stderr);
  if (argc != 2) {
    err << "użycie: przygotuj_folder KATALOG_PROGRAMU\n";
    return 2;
  }
  try {
    const QString katalog = QString::fromLocal8Bit(argv[1]);
    przygotuj_folder_programu(katalog);
    zapisz_obrazki_ukladow(QDir(katalog).filePath(QStringLiteral("img")));
  } catch (const AppError& e) {
    err << e.opis() << "\n";
    return 1;
  }
  return 0;
}
