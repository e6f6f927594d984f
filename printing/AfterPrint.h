#pragma once

#include <functional>

// What the register does after a real print of a bank transfer, ZUS or tax
// document: it removes the printed working copy its mark names and drops
// the mark (register/AfterPrintMark.h). The register sets it from its
// registration function; the print dialog calls it.
void zarejestruj_po_wydruku_dokumentu(std::function<void(int rodzaj)> po_wydruku);
// Runs it for a printed document of the kind (0 bank transfer, 1 ZUS, 2 tax);
// nothing when none is set.
void po_wydruku_dokumentu(int rodzaj);
// Forgets it (tests).
void wyczysc_po_wydruku_dokumentu();
