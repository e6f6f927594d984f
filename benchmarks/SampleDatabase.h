#pragma once

#include <QString>

// How many rows of each kind a benchmark database holds.
struct RozmiarBazy {
  int przelewow = 0;
  int zus = 0;
  int skarbowych = 0;
  int wplywow = 0;
  int kontrahentow = 2000;
  int firm = 10;
};

// Lays out a program folder in `katalog` (bazapath.ini pointing at its own
// database), fills the database with the rows of `rozmiar` and leaves it
// open as stan().baza_danych, with data_startu today. The rows are the same
// at every run: documents spread over the last 700 days, amounts up to
// 5 000 zł, Polish names, own company i issuing every tenth document.
void przygotuj_baze(const QString& katalog, const RozmiarBazy& rozmiar);
