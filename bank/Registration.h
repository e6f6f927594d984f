#pragma once

// Registers the screens of the bank subsystem with the screen registry and
// the storing of a printed bank transfer with the print dialog.
void zarejestruj_ekrany_bank();
