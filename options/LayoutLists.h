#pragma once

#include <QString>
#include <QStringList>

// The layouts the options window offers for the full printout (wn 0,
// "Wydruk") and the overprint (wn 1, "Nadruk"), in the order of their
// stored index; an empty list for any other choice.
QStringList rodzaje_wydruku_bank(int wn);
QStringList rodzaje_wydruku_us(int wn);

// The picture (a file of the folder img) that shows the bank layout of the
// index; empty when the layout has none.
QString obrazek_rodzaju_bank(int wn, int indeks);
