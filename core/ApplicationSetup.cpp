#include "core/ApplicationSetup.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "core/AccessibleNames.h"
#include "core/Mnemonics.h"
#include "core/SingleLineBoxes.h"

void przygotuj_aplikacje(QApplication& app) {
  QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));

  auto* qt = new QTranslator(&app);
  if (qt->load(QLocale(QLocale::Polish), QStringLiteral("qtbase"), QStringLiteral("_"),
               QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(qt);
  }

  QFont::insertSubstitution(QStringLiteral("Arial CE"), QStringLiteral("Liberation Sans"));
  QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
  QFont::insertSubstitution(QStringLiteral("Times New Roman CE"), QStringLiteral("Liberation Serif"));
  QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
  QFont::insertSubstitution(QStringLiteral("Courier new CE"), QStringLiteral("Liberation Mono"));
  QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
  QFont::insertSubstitution(QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"));

  nadawaj_nazwy_dostepnosci(app);
  nadawaj_skroty(app);
  pola_jednowierszowe(app);
}
