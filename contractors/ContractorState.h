#pragma once

#include <QtGlobal>
#include <functional>

#include "storage/SubsystemState.h"

// What the other screens tell the contractor list.
struct ContractorState {
  // Set by an open reports window: whether its filter names row id1 of the
  // table (ContractorRecord::Table); such a row is not deleted.
  std::function<bool(int tabela, qint32 id1)> w_filtrze_raportu;
};

inline ContractorState& stan_kontrahentow() { return stan_podsystemu<ContractorState>(); }
