#pragma once

#include <QStringList>

class QWidget;

// What keeps Alt+letter from working the window as shown: a button, a
// checkable frame or a label with a buddy box that shows without a letter
// though one of its letters is free (a caption whose every letter serves
// another caption goes without), and two captions shown at once with the
// same letter. Each page of every tab widget is
// looked at in turn; the window is left on the pages it showed.
QStringList bledy_skrotow(QWidget* okno);

// Labels shown just left of a box the user types into or chooses in (on its
// row, nothing between) that have no buddy, so Alt+letter cannot reach the box.
QStringList etykiety_bez_pola(QWidget* okno);
