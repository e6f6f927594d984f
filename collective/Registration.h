#pragma once

// Registers the collective and cyclic windows with the screen registry (the
// toolbar key "cykl").
void zarejestruj_ekrany_zbiorcze();
