#pragma once

class QApplication;

// What every program of the suite sets up first: the Polish language and
// the fonts (core/LanguageAndFonts.h), the names screen readers announce
// (core/AccessibleNames.h), single-line boxes without pasted line breaks
// (core/SingleLineBoxes.h).
void przygotuj_aplikacje(QApplication& app);
