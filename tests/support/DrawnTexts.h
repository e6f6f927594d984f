#pragma once

#include <gtest/gtest.h>
#include <QString>
#include <vector>

#include "printing/PrintSurface.h"

// The text steps of a drawing, with the page each stands on.
struct Napis {
  DrawCall krok;
  int strona;
};

inline std::vector<Napis> napisy(const std::vector<DrawCall>& kroki) {
  std::vector<Napis> wynik;
  int strona = 0;
  for (const DrawCall& k : kroki) {
    if (k.kind == DrawCall::Kind::NewPage) ++strona;
    if (k.kind == DrawCall::Kind::Text) wynik.push_back({k, strona});
  }
  return wynik;
}

// The first text step that reads `tekst` (spaces included); fails when none.
inline const DrawCall* napis(const std::vector<DrawCall>& kroki, const QString& tekst) {
  for (const DrawCall& k : kroki) {
    if (k.kind == DrawCall::Kind::Text && k.text == tekst) return &k;
  }
  ADD_FAILURE() << "no text \"" << tekst.toStdString() << "\"";
  return nullptr;
}
