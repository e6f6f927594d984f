#pragma once

#include <QString>

#include "printing/PaymentMode.h"

// A ZUS payment to a fund as its printouts draw it: the texts of the form's
// boxes, whether it is a transfer or a deposit, whether the texts go into
// the cells one character each, and the date printed on it (when
// printDate).
struct ZusPrint {
  // The whole 26-digit ZUS account.
  QString account;
  // Decimal comma, two decimals.
  QString amount;
  QString payerCheckDigits;
  QString payerBank;
  // The payer's account, or the amount in words of a cash deposit.
  QString payerAccount;
  QString payerName;
  QString payerNameContinued;
  QString payerNip;
  // Type of the second identifier (R, P, 1 or 2) and the identifier.
  QString secondIdType;
  QString secondId;
  // S, M, U, T, D, E, A or K.
  QString paymentType;
  QString declarationNumber;
  QString declarationYear;
  QString declarationMonth;
  QString decisionNumber;
  QString formCode;
  PaymentMode mode = PaymentMode::Transfer;
  bool cells = false;
  bool printDate = false;
  // As the screen shows it.
  QString date;
};
