#pragma once

#include "storage/SubsystemState.h"
#include "printing/PaymentMode.h"
#include "zus_tax/TaxPayment.h"
#include "zus_tax/TaxRecord.h"
#include "zus_tax/ZusPayment.h"

struct ZusTaxState {
  // The ZUS document of the ZUS screen, and its transfer or deposit mode.
  ZusPayment biezacy_zus;
  PaymentMode tryb_wplaty_zus = PaymentMode::Transfer;

  // The tax document of the tax screen as its printouts draw it, and as it
  // is stored; transfer or deposit mode.
  TaxPayment biezacy_skarbowy;
  TaxRecord dokument_skarbowy;
  PaymentMode tryb_wplaty_us = PaymentMode::Transfer;
};

inline ZusTaxState& stan_zus_us() { return stan_podsystemu<ZusTaxState>(); }
