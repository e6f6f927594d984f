#pragma once

class QApplication;

// What every program of the suite sets up first: the Polish language and
// the fonts (app/LanguageAndFonts.h), the names screen readers announce
// (widgets/AccessibleNames.h), single-line boxes without pasted line breaks
// (widgets/SingleLineBoxes.h).
void przygotuj_aplikacje(QApplication& app);
