#pragma once

// Registers the screens of the core: "baza", the database folder window.
void zarejestruj_ekrany_core();
