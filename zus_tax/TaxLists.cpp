#include "zus_tax/TaxLists.h"

#include "zus_tax/TaxFormSymbols.h"

const std::vector<ChoiceEntry>& identyfikatory_us() {
  static const std::vector<ChoiceEntry> l = {
      {QStringLiteral("N-NIP"), QStringLiteral("N")},
      {QStringLiteral("R-REGON"), QStringLiteral("R")},
      {QStringLiteral("P-PESEL"), QStringLiteral("P")},
      {QStringLiteral("1-Dow.Osob"), QStringLiteral("1")},
      {QStringLiteral("2-Paszport"), QStringLiteral("2")},
      {QStringLiteral("3-Inny"), QStringLiteral("3")},
  };
  return l;
}

const QStringList& podpisy_identyfikatora_us() {
  static const QStringList l = {QStringLiteral("Nip"),      QStringLiteral("Regon"),
                                QStringLiteral("Pesel"),    QStringLiteral("Dow.osob"),
                                QStringLiteral("Paszport"), QStringLiteral("Inny")};
  return l;
}

const std::vector<ChoiceEntry>& typy_okresu_us() {
  static const std::vector<ChoiceEntry> l = {
      {QString(), QString()},
      {QStringLiteral("R-Rok"), QStringLiteral("R")},
      {QStringLiteral("K-Kwartał"), QStringLiteral("K")},
      {QStringLiteral("M-Miesiąc"), QStringLiteral("M")},
      {QStringLiteral("D-Dekada"), QStringLiteral("D")},
      {QStringLiteral("P-Półrocze"), QStringLiteral("P")},
      {QStringLiteral("J-Dzień"), QStringLiteral("J")},
  };
  return l;
}

const QStringList& symbole_formularzy_us() {
  static const QStringList l = [] {
    QStringList w{QString()};
    for (const FormSymbol& f : symbole_formularzy()) w << f.symbol;
    return w;
  }();
  return l;
}
