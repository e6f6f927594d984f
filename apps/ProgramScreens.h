#pragma once

// Registers every screen of the main program, of every subsystem, under its
// key: what main() does before the splash window, and what tests and tools
// that drive the whole program do the same way.
void zarejestruj_ekrany_programu();
