#pragma once

// Registers the ZUS screen (toolbar key "newzus") with the screen registry,
// and what shows a stored ZUS document on it.
void zarejestruj_ekrany_zus_tax();
