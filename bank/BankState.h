#pragma once

#include "bank/DocumentBuffer.h"
#include "contractors/ContractorPurpose.h"
#include "storage/SubsystemState.h"

struct BankState {
  // The bank document an entry screen is about to store.
  DocumentBuffer bufor_dokumentu;
};

inline BankState& stan_banku() { return stan_podsystemu<BankState>(); }

// A contractor chosen for a bank document names the document's own company
// (OwnCompany) or, when it already names one, its contractor.
inline void wybor_do_dokumentu(ContractorPurpose cel, qint32 id) {
  DocumentBuffer& dokument = stan_banku().bufor_dokumentu;
  if (cel == ContractorPurpose::OwnCompany) dokument.id_my = id;
  if (cel != ContractorPurpose::OwnCompany && dokument.id_kontrah != 0) dokument.id_kontrah = id;
}
