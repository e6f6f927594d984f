#pragma once

#include <QList>
#include <QSqlRecord>
#include <QString>
#include <functional>

#include "domain/DocumentKind.h"
#include "printing/StatementHeader.h"
#include "printing/TaxPrint.h"
#include "printing/TransferPrintData.h"
#include "printing/ZusPrint.h"

// One document (or list) to print, as the screen that asks for the print
// hands it to the print dialog: its kind, what the printouts draw, and what
// is done once it has really been printed. The dialog hands it on to every
// run (print, preview, PDF file); the printouts draw from it alone.
struct PrintJob {
  DocumentKind kind = DocumentKind::Transfer;

  // The bank transfer or cash deposit. A ZUS payment to the payer's
  // contribution account (NRS) is an ordinary transfer: with zusAsTransfer
  // it prints on the bank transfer's layouts from `transfer`, and is still
  // stored as a ZUS document.
  TransferPrint transfer;
  bool zusAsTransfer = false;
  // "Drukuj w kratkach" of a bank transfer (1: one character per cell);
  // the print dialog sets it from its box for each run.
  int cells = 0;

  // The ZUS payment to a fund and the tax payment, on their own forms.
  ZusPrint zus;
  TaxPrint tax;

  // The header and the rows of the statement and report printouts, and the
  // temporary table of the account statement that the print dialog drops
  // when it closes.
  StatementHeader statementHeader;
  QList<QSqlRecord> rows;
  QString statementTable;

  // Stores the printed document, once after the first real print (the
  // caller's own storing, with its own error handling); AppError when it
  // fails. Empty for the kinds that store nothing.
  std::function<void()> store;
};
