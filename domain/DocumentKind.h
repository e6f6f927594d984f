#pragma once

// The kind of a print job; the number is the one the settings file and the
// contractor pick have always used.
// ListaRejestru is the register's list ("Drukuj listę").
enum class DocumentKind {
  Transfer = 0,
  Zus = 1,
  Tax = 2,
  Collective = 3,
  Statement = 4,
  Report = 5,
  RegisterList = 6
};
