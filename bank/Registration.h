#pragma once

// Registers the screens of the bank subsystem with the screen registry.
void zarejestruj_ekrany_bank();
