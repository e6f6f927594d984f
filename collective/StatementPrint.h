#pragma once

struct Kopia;
class PrintSurface;

// The account statement printout: a ruled list of the rows of the print
// dialog's working set (date, counterparty, paid out, paid in and, with a
// starting balance, the running balance) under a header that every page
// repeats, closed by a row with the two sums of naglowek_zestawienia and
// the final balance. Rows are numbered across pages.
class StatementPrint {
 public:
  static void DrukujZbiorowka(const Kopia& kopia, PrintSurface& printerk);
};
