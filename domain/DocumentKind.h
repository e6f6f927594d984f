#pragma once

// The kind of a print job; the number is the one the settings file and the
// contractor pick have always used.
// ListaRejestru is the register's list ("Drukuj listę").
enum class RodzajDokumentu {
  Przelew = 0,
  Zus = 1,
  Skarbowy = 2,
  Zbiorczy = 3,
  Zestawienie = 4,
  Raport = 5,
  ListaRejestru = 6
};
