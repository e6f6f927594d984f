#include "options/LayoutLists.h"

QStringList rodzaje_wydruku_bank(int wn) {
  switch (wn) {
    case 0:
      return {QStringLiteral("A4 - szybki B&W 4K"), QStringLiteral("A4 - szary 4K"),
              QStringLiteral("A4 - czerwony 4K"),   QStringLiteral("A4 - szaro czerwony 4K"),
              QStringLiteral("A4 - własny 4K"),     QStringLiteral("."),
              QStringLiteral("Wpłata - Poczta 2K"), QStringLiteral("A4 - szary 2K"),
              QStringLiteral("A4 - 2K NOWY WZÓR")};
    case 1: return {QStringLiteral("A4 - Nadruki 4K"), QStringLiteral("A4 - Nadruki 2K")};
    default: return {};
  }
}

QStringList rodzaje_wydruku_us(int wn) {
  switch (wn) {
    case 0: return {QStringLiteral("A4 - 2K"), QStringLiteral("A4 -  4K")};
    case 1: return {QStringLiteral("A4 - Nadruk 2K"), QStringLiteral("A4 - Nadruk 4K")};
    default: return {};
  }
}

QString obrazek_rodzaju_bank(int wn, int indeks) {
  if (wn == 0) {
    switch (indeks) {
      case 0: return QStringLiteral("bw.jpg");
      case 1: return QStringLiteral("szary.jpg");
      case 2: return QStringLiteral("czerwony.jpg");
      case 3: return QStringLiteral("szaroczerwony.jpg");
      case 4: return QStringLiteral("wlasny.jpg");
      case 6: return QStringLiteral("pocztawplata.jpg");
      case 7: return QStringLiteral("nadruk2k.jpg");
      default: return {};
    }
  }
  if (wn == 1) {
    switch (indeks) {
      case 0: return QStringLiteral("szary.jpg");
      case 1: return QStringLiteral("nadruk2k.jpg");
      default: return {};
    }
  }
  return {};
}
