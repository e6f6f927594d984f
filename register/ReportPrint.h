#pragma once

struct Kopia;
class PrintSurface;

// The landscape report "RAPORT - zestawienie operacji ": the rows of the
// print dialog's working set (date, own company, recipient, title, amount)
// in a ruled table under a header that every page repeats, numbered across
// pages and closed by the sum of the amounts. The period comes from
// naglowek_zestawienia.
class ReportPrint {
 public:
  static void DrukujZbiorowka(const Kopia& kopia, PrintSurface& printerk);
};
