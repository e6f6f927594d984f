/*
 * Runs the shared set-up steps one after another on the application object that the caller passes
 * in.
 */
#include "app/ApplicationSetup.h"

#include <QApplication>

#include "widgets/AccessibleNames.h"
#include "app/LanguageAndFonts.h"
#include "widgets/Mnemonics.h"
#include "widgets/SingleLineBoxes.h"

void przygotuj_aplikacje(QApplication& app) {
  ustaw_jezyk_i_czcionki(app);
  nadawaj_nazwy_dostepnosci(app);
  nadawaj_skroty(app);
  pola_jednowierszowe(app);
}
