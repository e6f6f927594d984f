/*
 * Gathers one restoring function per registered state in zrob() and calls them in the same order
 * in przywroc(). A state registered after zrob() is not in that snapshot.
 */
#include "storage/StateSnapshot.h"

#include "storage/AppState.h"

namespace {
// Made on first use, so a registration during static initialisation finds the list ready whatever
// the order of initialisation.
std::vector<std::function<std::function<void()>()>>& kopiowania() {
  static auto* lista = new std::vector<std::function<std::function<void()>()>>;
  return *lista;
}
}  // namespace

void przy_obrazie_stanu(std::function<std::function<void()>()> kopiuj) {
  kopiowania().push_back(std::move(kopiuj));
}

ObrazStanu ObrazStanu::zrob() {
  ObrazStanu obraz;
  for (const auto& kopiuj : kopiowania()) obraz.przywrocenia_.push_back(kopiuj());
  // The print settings the options screen may replace.
  const AppState& s = stan();
  obraz.przywrocenia_.push_back(
      [rodzaj = s.RodzajWydruku, kolor = s.WydrukKolorowy, kratki = s.DrukujWKratkach] {
        AppState& t = stan();
        t.RodzajWydruku = rodzaj;
        t.WydrukKolorowy = kolor;
        t.DrukujWKratkach = kratki;
      });
  return obraz;
}

void ObrazStanu::przywroc() const {
  for (const auto& przywroc : przywrocenia_) przywroc();
}
