#pragma once

// Registers the screens of the bank subsystem with the screen registry, the
// incoming payment dialog for the account statement, the bank transfer
// printouts with the print dispatcher and the storing of a
// printed bank transfer with the print dialog.
void zarejestruj_ekrany_bank();
