// Prepares a program folder: settings file, database, working folders.
#include <QCoreApplication>
#include <QTextStream>

#include "core/AppError.h"
#include "core/Installation.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QTextStream err(stderr);
  if (argc != 2) {
    err << "użycie: przygotuj_folder KATALOG_PROGRAMU\n";
    return 2;
  }
  try {
    przygotuj_folder_programu(QString::fromLocal8Bit(argv[1]));
  } catch (const AppError& e) {
    err << e.opis() << "\n";
    return 1;
  }
  return 0;
}
