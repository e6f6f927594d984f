#pragma once

// Registers the options window with the screen registry.
void zarejestruj_ekrany_opcje();
