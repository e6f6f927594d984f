#pragma once

#include <QtGlobal>
#include <functional>

#include "domain/ContractorBuffer.h"
#include "storage/SubsystemState.h"

// What the contractor list hands the other screens.
struct StanKontrahentow {
  // Selection buffers: the contractor or own company chosen last with
  // "Użyj", the default own company, and the tax office and payers chosen
  // for the tax and ZUS payments.
  DaneKontrahenta wybrany_kontrahent;
  DaneKontrahenta domyslna_firma;
  DaneKontrahenta wybrany_urzad;
  DaneKontrahenta wybrany_platnik_us;
  DaneKontrahenta wybrany_platnik_zus;
  // Set by an open reports window: whether its filter names row id1 of the
  // table (ContractorRecord::Tabela); such a row is not deleted.
  std::function<bool(int tabela, qint32 id1)> w_filtrze_raportu;
};

inline StanKontrahentow& stan_kontrahentow() { return stan_podsystemu<StanKontrahentow>(); }
