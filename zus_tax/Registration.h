#pragma once

// Registers the ZUS screen (toolbar key "newzus") with the screen registry,
// what shows a stored ZUS document on it, the two ZUS printing classes with
// the print dialog, and the storing of a printed ZUS document.
void zarejestruj_ekrany_zus_tax();
