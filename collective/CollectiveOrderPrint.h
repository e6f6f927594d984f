#pragma once

struct PrintCopy;
class PrintSurface;

// One copy of the collective transfer order: the narrow form "ZBIORCZE
// POLECENIE PRZELEWÓW" with the payer's account, the numbered lines of the
// enclosed transfers (recipient, cut to the line's room, and amount), their
// total, the line for the stamp and signatures and
// the cut lines. The first copy is marked "A", the last one "D". An order
// of more lines than a page holds goes on over further pages, each with the
// header, its lines and the signature place; the total closes the last one.
class CollectiveOrderPrint {
 public:
  static constexpr int kWierszyStrony = 70;
  static void DrukujZbiorowka(const PrintCopy& kopia, PrintSurface& printerk);
  // The pages the order in the collective buffer takes.
  static int liczba_stron();
};
