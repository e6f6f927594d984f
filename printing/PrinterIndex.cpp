/*
 * Checks the stored printer index against a printer count, which the overload without arguments
 * takes from Qt.
 */
#include "printing/PrinterIndex.h"

#include <QPrinterInfo>

#include "storage/AppState.h"
#include "storage/IniFile.h"

bool sprawdz_numer_drukarki(int liczbaDrukarek, const QString& plikIni) {
  if (liczbaDrukarek <= 0) return false;
  // Non-numeric text converts to 0 and so passes as the first printer.
  const int numer = czytaj_ini(QStringLiteral("domyslna_drukarka"), QStringLiteral("numer"), plikIni).toInt();
  // Indexes start at 0: with 3 printers, 2 passes and 3 is reset.
  if (numer > liczbaDrukarek - 1) {
    zapisz_ini(QStringLiteral("domyslna_drukarka"), QStringLiteral("numer"), QStringLiteral("0"), plikIni);
    return false;
  }
  return true;
}

bool sprawdz_numer_drukarki() {
  return sprawdz_numer_drukarki(static_cast<int>(QPrinterInfo::availablePrinterNames().size()),
                                sciezka_ini());
}
