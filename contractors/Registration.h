#pragma once

// Registers the contractor list with the screen registry: the toolbar keys
// "kontrachenci" and "my" (browsing contractors and own companies) and the
// opener through which the document screens pick a row.
void zarejestruj_ekrany_kontrahenci();
