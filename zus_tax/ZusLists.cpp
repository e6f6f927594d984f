#include "zus_tax/ZusLists.h"

// The runs of spaces inside the fund entries line the fund number and the
// fund's digit up in a fixed-pitch list.
const std::vector<ChoiceEntry>& fundusze_zus() {
  static const std::vector<ChoiceEntry> l{
      {QStringLiteral("Ubezpieczenie społeczne - 83                 1"),
       QStringLiteral("83101010230000261395100000")},
      {QStringLiteral("Ubezpieczenie zdrowotne - 78                 2"),
       QStringLiteral("78101010230000261395200000")},
      {QStringLiteral("FP i FGŚP                         - 73                 3"),
       QStringLiteral("73101010230000261395300000")},
      {QStringLiteral("FEP                                   - 68                 4"),
       QStringLiteral("68101010230000261395400000")},
  };
  return l;
}

const std::vector<ChoiceEntry>& identyfikatory_zus() {
  static const std::vector<ChoiceEntry> l{
      {QStringLiteral("Regon"), QStringLiteral("R")},
      {QStringLiteral("Pesel"), QStringLiteral("P")},
      {QStringLiteral("Dowód osobisty"), QStringLiteral("1")},
      {QStringLiteral("Paszport"), QStringLiteral("2")},
  };
  return l;
}

const std::vector<ChoiceEntry>& typy_wplaty_zus() {
  static const std::vector<ChoiceEntry> l{
      {QStringLiteral("S-Składka za 1 m-c"), QStringLiteral("S")},
      {QStringLiteral("M-Składka dłuższa niż m-c"), QStringLiteral("M")},
      {QStringLiteral("U-Układ ratalny"), QStringLiteral("U")},
      {QStringLiteral("T-Odroczenie terminu"), QStringLiteral("T")},
      {QStringLiteral("D-Opłata dodatkowa"), QStringLiteral("D")},
      {QStringLiteral("E-Egzekucja"), QStringLiteral("E")},
      {QStringLiteral("A-dodatkowa opłata"), QStringLiteral("A")},
      {QStringLiteral("K-Przypisy pokontrolne"), QStringLiteral("K")},
  };
  return l;
}
