#pragma once

#include <QString>

#include "storage/SubsystemState.h"
#include "printing/PaymentMode.h"
#include "zus_tax/TaxBuffer.h"
#include "zus_tax/TaxRecord.h"
#include "zus_tax/ZusBuffer.h"

struct ZusTaxState {
  // The ZUS document of the ZUS screen and its printouts; its transfer
  // or deposit mode and whether the texts go into the boxes one
  // character each (1). The printouts also take the date the screen shows
  // and whether it is to be printed.
  ZusBuffer biezacy_zus;
  PaymentMode tryb_wplaty_zus = PaymentMode::Transfer;
  int zus_w_kratkach = 0;
  int DrukujDateZus = 0;
  QString DataDoWydrukuZus;

  // The tax document of the tax screen as its printouts draw it, and as it
  // is stored; transfer or deposit mode, the box mode, and the date
  // the screen shows with whether it is to be printed.
  TaxBuffer biezacy_skarbowy;
  TaxRecord dokument_skarbowy;
  PaymentMode tryb_wplaty_us = PaymentMode::Transfer;
  int us_w_kratkach = 0;
  int DrukujDateUs = 0;
  QString DataDoWydrukuUs;
};

inline ZusTaxState& stan_zus_us() { return stan_podsystemu<ZusTaxState>(); }
