#pragma once

struct PrintCopy;
struct PrintJob;
class PrintSurface;

// The account statement printout: a ruled list of the rows of the job's
// rows (date, counterparty, paid out, paid in and the
// running balance, from the starting balance when it counts and from zero
// otherwise, as the screen counts it) under a header that every page
// repeats, closed by a row with the two sums of the job's statement header and
// the final balance. Rows are numbered across pages. A counted starting
// balance that is no amount is AppError 13.
class StatementPrint {
 public:
  static void DrukujZbiorowka(const PrintJob& zadanie, const PrintCopy& kopia, PrintSurface& printerk);
};
