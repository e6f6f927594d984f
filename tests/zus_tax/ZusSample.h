#pragma once

#include <QtGlobal>

#include "printing/TaxPrint.h"
#include "printing/ZusPrint.h"
#include "zus_tax/ZusBuffer.h"

// A ZUS document with every field filled: a transfer of the social
// insurance fund by an own company, second identifier REGON.
ZusBuffer przykladowy_zus();

// Stores the default own company "Firma Kowalski" (NIP 123-456-78-90 with a
// wrong check digit; REGON 351234565, PESEL 80010112340 and account
// 38 10201026 0000111122223333 right) and returns its id1.
qint32 wstaw_domyslna_firme();

// The ZUS and the tax payment as the screens would hand them to their
// printouts, from the documents, modes and date settings of stan_zus_us().
ZusPrint zusPrintOfState();
TaxPrint taxPrintOfState();
