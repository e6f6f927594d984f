/*
 * Opens the transfer screen, then fills the open instance, if any.
 */
#include "bank/OpenTransfer.h"

#include "bank/TransferWindow.h"

void otworz_przelew(const clsDokument& dokument) {
  frmWystawNC::otworz();
  if (frmWystawNC* ekran = frmWystawNC::otwarty()) ekran->wypelnij_z_kartoteki(dokument);
}
