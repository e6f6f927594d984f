#pragma once

#include <QString>
#include <functional>
#include <vector>

class QWidget;

// One picture of docs/screens: the file name (without ".png"), what opens
// the window, what is done to the window before it is taken, and which
// window is taken when not the one that opened last (a dialog before a
// child window of the main window).
struct Zdjecie {
  QString plik;
  std::function<void()> otworz;
  std::function<void(QWidget* okno)> ustaw = {};
  std::function<QWidget*()> okno = {};
};

// The windows the main program opens, in the order they are taken.
std::vector<Zdjecie> zdjecia_programu();
