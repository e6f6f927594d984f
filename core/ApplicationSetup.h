#pragma once

class QApplication;

// What every program of the suite sets up first: Polish texts of the
// standard dialogs ("Tak"/"Nie"), the Polish number format, and metric
// stand-ins for the fonts the printed forms are designed with, and the
// names screen readers announce (core/AccessibleNames.h), single-line
// boxes without pasted line breaks (core/SingleLineBoxes.h).
void przygotuj_aplikacje(QApplication& app);
