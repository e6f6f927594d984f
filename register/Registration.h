#pragma once

// Registers the register's screens with the screen registry (the toolbar
// keys "drzewo", "WnMa" and "rap"), the report printout with the print
// dispatcher, and the removal of printed working copies with the print
// dialog.
void zarejestruj_ekrany_rejestr();
