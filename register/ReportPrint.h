#pragma once

struct PrintCopy;
struct PrintJob;
class PrintSurface;

// The landscape report "RAPORT - zestawienie operacji ": the rows of the
// job's rows (date, own company, recipient, title, amount)
// in a ruled table under a header that every page repeats, numbered across
// pages and closed by the sum of the amounts. The period comes from
// the job's statement header.
class ReportPrint {
 public:
  static void DrukujZbiorowka(const PrintJob& zadanie, const PrintCopy& kopia, PrintSurface& printerk);
};
