#include "zus_tax/TaxFormSymbols.h"

QDate symbole_formularzy_od() { return QDate(2026, 1, 1); }

const std::vector<SymbolFormularza>& symbole_formularzy() {
  // Income taxes of persons and companies and VAT go to the micro-account;
  // the taxes the office collects itself (civil law transactions,
  // inheritance and gifts, excise, the tax card, other dues) to the
  // office's account.
  static const std::vector<SymbolFormularza> l = [] {
    std::vector<SymbolFormularza> w;
    for (const char* s : {"PIT",    "PIT-4R", "PIT-8AR", "PIT-28",  "PIT-36", "PIT-36L", "PIT-37",  "PIT-38",
                          "PIT-39", "PPL",    "CIT",     "CIT-6AR", "CIT-6R", "CIT-8",   "CIT-8AR", "CIT-10Z",
                          "VAT-7",  "VAT-7K", "VAT-8",   "VAT-9M",  "VAT-10", "VAT-12"}) {
      w.push_back({QLatin1String(s), true});
    }
    for (const char* s : {"PCC-3", "SD-3", "SD-Z2", "AKC", "KP", "GL", "OS", "PN", "INNE"}) {
      w.push_back({QLatin1String(s), false});
    }
    return w;
  }();
  return l;
}

bool na_mikrorachunek(const QString& symbol) {
  const QString s = symbol.trimmed();
  for (const SymbolFormularza& f : symbole_formularzy()) {
    if (f.mikrorachunek && f.symbol.compare(s, Qt::CaseInsensitive) == 0) return true;
  }
  return false;
}
