#pragma once

#include <QString>
#include <functional>
#include <vector>

// One picture of docs/printouts: the file name (without ".png"), the
// settings of bazapath.ini that choose the layout (section, key, value) and
// what opens the print dialog of the document.
struct Wydruk {
  struct Ustawienie {
    QString sekcja;
    QString klucz;
    QString wartosc;
  };
  QString plik;
  std::vector<Ustawienie> ustawienia;
  std::function<void()> drukuj;
};

// The printouts of the main program, one for each kind of layout.
std::vector<Wydruk> wydruki_programu();
