#pragma once

#include <functional>

#include "domain/DocumentKind.h"

// What the print dialog does after a real print through the subsystems that
// own the records: they register these from their registration functions.

// Stores the printed document of a kind (bank transfer, ZUS, tax)
// from its document buffer; errors travel as AppError.
void zarejestruj_zapis_po_wydruku(RodzajDokumentu JakiDokument, std::function<void()> zapisz);
// Removes a printed working copy from the register: the document id and the
// kind of the printed document (0 bank transfer, 1 ZUS, 2 tax).
void zarejestruj_usun_z_bufora(std::function<void(int nr_id, int rodzaj)> usun);

// Runs the registered storing of the kind; false when none is registered.
bool zapisz_po_wydruku(RodzajDokumentu JakiDokument);
// Runs the registered removal; false when none is registered.
bool usun_z_bufora(int nr_id, int rodzaj);

// Forgets everything registered (tests).
void wyczysc_czynnosci_po_wydruku();
