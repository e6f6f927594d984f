#pragma once

// Registers the screens of the register subsystem with the screen registry.
void zarejestruj_ekrany_rejestr();
