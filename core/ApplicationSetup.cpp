#include "core/ApplicationSetup.h"

#include <QApplication>

#include "core/AccessibleNames.h"
#include "core/LanguageAndFonts.h"
#include "core/Mnemonics.h"
#include "core/SingleLineBoxes.h"

void przygotuj_aplikacje(QApplication& app) {
  ustaw_jezyk_i_czcionki(app);
  nadawaj_nazwy_dostepnosci(app);
  nadawaj_skroty(app);
  pola_jednowierszowe(app);
}
