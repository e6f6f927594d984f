#pragma once

class clsDokument;

// Opens the bank transfer screen, or brings the open one forward, and fills
// it from a document loaded with clsDokument::edytuj_wybrany or
// edytuj_wybrany_cykl: how the register and the reports reopen a stored
// transfer without knowing the screen.
void otworz_przelew(const clsDokument& dokument);
