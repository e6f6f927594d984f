/*
 * Sets the Polish default locale, installs Qt's own Polish texts and names substitute font
 * families, all for the whole application.
 */
#include "app/LanguageAndFonts.h"

#include <QCoreApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

void ustaw_jezyk_i_czcionki(QCoreApplication& app) {
  // Also what a plain QLocale() means from here on, so numbers formatted through it get a decimal
  // comma.
  QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));

  auto* qt = new QTranslator(&app);
  // Without the qtbase file the dialogs keep Qt's English texts; the translator stays the
  // application's child.
  if (qt->load(QLocale(QLocale::Polish), QStringLiteral("qtbase"), QStringLiteral("_"),
               QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(qt);
  }

  QFont::insertSubstitution(QStringLiteral("Arial CE"), QStringLiteral("Liberation Sans"));
  QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
  QFont::insertSubstitution(QStringLiteral("Times New Roman CE"), QStringLiteral("Liberation Serif"));
  QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
  QFont::insertSubstitution(QStringLiteral("Courier new CE"), QStringLiteral("Liberation Mono"));
  QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
  QFont::insertSubstitution(QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"));
}
