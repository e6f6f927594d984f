#pragma once

// Registers the register's screens with the screen registry (the toolbar
// keys "drzewo" and "WnMa") and its removal of printed working copies with
// the print dialog.
void zarejestruj_ekrany_rejestr();
