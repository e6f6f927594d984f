#pragma once

#include <QString>

#include "printing/PaymentMode.h"

struct ZusPayment;
struct TransferFields;
struct PrintJob;

// A ZUS payment to the payer's contribution account (NRS) goes on paper as
// an ordinary transfer to "Zakład Ubezpieczeń Społecznych": the bank
// transfer's full form and overprint, with their calibration.

inline const QString kOdbiorcaZus = QStringLiteral("Zakład Ubezpieczeń Społecznych");

// The transfer boxes of the document: ZUS with the NRS as the recipient, the
// payer (in deposit mode its account row holds the amount in words), the
// amount in PLN, the title and the date text.
TransferFields przelew_na_nrs(const ZusPayment& d, PaymentMode tryb, const QString& data);

// Puts the document into the print job for the transfer printouts: their
// print data, the mode, the date to print (when `drukuj_date`) and "in
// cells".
void przygotuj_wydruk_na_nrs(const ZusPayment& d, PaymentMode tryb, bool drukuj_date, const QString& data,
                             bool w_kratkach, PrintJob& zadanie);
