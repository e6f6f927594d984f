#pragma once

#include <QtGlobal>

#include "printing/TaxPrint.h"
#include "printing/ZusPrint.h"
#include "zus_tax/ZusPayment.h"

// A ZUS document with every field filled: a transfer of the social
// insurance fund by an own company, second identifier REGON.
ZusPayment przykladowy_zus();

// Stores the default own company "Firma Kowalski" (NIP 123-456-78-90 with a
// wrong check digit; REGON 351234565, PESEL 80010112340 and account
// 38 10201026 0000111122223333 right) and returns its id1.
qint32 wstaw_domyslna_firme();

// How a screen asks its boxes printed: one character a cell, and the date
// (when printDate).
struct BoxSettings {
  bool cells = false;
  bool printDate = false;
  QString date;
};

// The ZUS and the tax payment as the screens would hand them to their
// printouts: the documents and modes of stan_zus_us(), printed as `b` says.
ZusPrint zusPrintOfState(const BoxSettings& b = {});
TaxPrint taxPrintOfState(const BoxSettings& b = {});
