#pragma once

// Registers the collective order (toolbar key "newzbior") and the cyclic
// documents window ("cykl") with the screen registry, and the collective
// order and statement printouts with the print dialog.
void zarejestruj_ekrany_zbiorcze();
