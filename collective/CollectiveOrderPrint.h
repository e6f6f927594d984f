#pragma once

struct Kopia;
class PrintSurface;

// One copy of the collective transfer order: the narrow form "ZBIORCZE
// POLECENIE PRZELEWÓW" with the payer's account, the numbered amounts of the
// enclosed transfers, their total, the line for the stamp and signatures and
// the cut lines. The first copy is marked "A", the last one "D".
class CollectiveOrderPrint {
 public:
  static void DrukujZbiorowka(const Kopia& kopia, PrintSurface& printerk);
};
