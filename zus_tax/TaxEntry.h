#pragma once

#include <QString>

#include "printing/PaymentMode.h"
#include "printing/TaxPrint.h"
#include "zus_tax/TaxPayment.h"

class TaxRecord;

// What the controls of the tax screen hold when a command runs: the texts
// with the codes of the two lists, the hidden ids of the payer and of the
// tax office, and "Do Bufora".
struct TaxEntry {
  TaxPayment dane;
  QString id_platnik;
  QString id_us;
  bool do_bufora = false;
};

// The screen into the print buffer and the document to store: the
// identifier reduced to its digits. An id that holds no number (the payer
// or the office was typed, not chosen) is stored as 0, and the hint
// "Przy wypełnianiu pól staraj się korzystać z kartoteki (13)" is returned
// for the user; empty when both ids are numbers, or the payer's is and the
// payment goes to the micro-account (no office is chosen for it).
QString przepisz_skarbowy(const TaxEntry& p, TaxPayment& bufor, TaxRecord& dokument);

// The document as the tax form and overprint draw it, in the mode, the cell
// mode and with the date (printed when printDate) the screen gives.
TaxPrint makeTaxPrint(const TaxPayment& d, PaymentMode mode, bool cells, bool printDate, const QString& date);
