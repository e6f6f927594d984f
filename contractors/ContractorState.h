#pragma once

#include "contractors/ContractorBuffer.h"
#include "core/SubsystemState.h"

// What the contractor list hands the other screens.
struct StanKontrahentow {
  // Whether the contractor list is open.
  int kartoteka_otwarta = 0;
  // Selection buffers: the contractor or own company chosen last with
  // "Użyj", the default own company, and the tax office and payers chosen
  // for the tax and ZUS payments.
  DaneKontrahenta wybrany_kontrahent;
  DaneKontrahenta domyslna_firma;
  DaneKontrahenta wybrany_urzad;
  DaneKontrahenta wybrany_platnik_us;
  DaneKontrahenta wybrany_platnik_zus;
};

inline StanKontrahentow& stan_kontrahentow() { return stan_podsystemu<StanKontrahentow>(); }
