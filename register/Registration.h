#pragma once

// Registers the register's screens with the screen registry (the toolbar
// key "drzewo") and its removal of printed working copies with the print
// dialog.
void zarejestruj_ekrany_rejestr();
