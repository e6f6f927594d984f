#pragma once

#include <QString>

#include "printing/PaymentMode.h"

// A tax payment as its printouts draw it: the texts of the form's boxes,
// whether it is a transfer or a deposit, whether the texts go into the
// cells one character each, and the date printed on it (when printDate).
struct TaxPrint {
  QString officeName;
  QString officeNameContinued;
  QString officeCheckDigits;
  QString officeBank;
  QString officeAccount;
  // Decimal comma, two decimals.
  QString amount;
  QString payerCheckDigits;
  QString payerBank;
  // The payer's account, or the amount in words of a cash deposit.
  QString payerAccount;
  QString payerName;
  QString payerNameContinued;
  // The identifier's digits and its type (N, R, P, 1 or 2).
  QString payerId;
  QString payerIdType;
  QString periodYear;
  QString periodType;
  QString periodNumber;
  QString formSymbol;
  QString obligationId;
  QString formCode;
  PaymentMode mode = PaymentMode::Transfer;
  bool cells = false;
  bool printDate = false;
  // As the screen shows it.
  QString date;
};
