#include "zus_tax/TaxLists.h"

const std::vector<PozycjaListy>& identyfikatory_us() {
  static const std::vector<PozycjaListy> l = {
      {QStringLiteral("N-NIP"), QStringLiteral("N")},
      {QStringLiteral("R-REGON"), QStringLiteral("R")},
      {QStringLiteral("P-PESEL"), QStringLiteral("P")},
      {QStringLiteral("1-Dow.Osob"), QStringLiteral("1")},
      {QStringLiteral("2-Paszport"), QStringLiteral("2")},
  };
  return l;
}

const QStringList& podpisy_identyfikatora_us() {
  static const QStringList l = {QStringLiteral("Nip"), QStringLiteral("Regon"), QStringLiteral("Pesel"),
                                QStringLiteral("Dow.osob"), QStringLiteral("Paszport")};
  return l;
}

const std::vector<PozycjaListy>& typy_okresu_us() {
  static const std::vector<PozycjaListy> l = {
      {QString(), QString()},
      {QStringLiteral("R-Rok"), QStringLiteral("R")},
      {QStringLiteral("K-Kwartał"), QStringLiteral("K")},
      {QStringLiteral("M-Miesiąc"), QStringLiteral("M")},
      {QStringLiteral("D-Dekada"), QStringLiteral("D")},
  };
  return l;
}

const QStringList& symbole_formularzy_us() {
  static const QStringList l = {QString(),
                                QStringLiteral("AKC"),
                                QStringLiteral("AKC2A"),
                                QStringLiteral("CIT"),
                                QStringLiteral("CIT2"),
                                QStringLiteral("GL"),
                                QStringLiteral("INNE"),
                                QStringLiteral("KP"),
                                QStringLiteral("OS"),
                                QStringLiteral("PCC"),
                                QStringLiteral("PIT"),
                                QStringLiteral("PIT37"),
                                QStringLiteral("PN"),
                                QStringLiteral("PPE"),
                                QStringLiteral("SD"),
                                QStringLiteral("VAT"),
                                QStringLiteral("VAT7")};
  return l;
}
