#pragma once

#include <QString>

#include "storage/SubsystemState.h"
#include "printing/PaymentMode.h"
#include "zus_tax/TaxBuffer.h"
#include "zus_tax/TaxRecord.h"
#include "zus_tax/ZusBuffer.h"

struct StanZusUs {
  // The ZUS document of the ZUS screen and its printouts; its transfer
  // or deposit mode and whether the texts go into the boxes one
  // character each (1). The printouts also take the date the screen shows
  // and whether it is to be printed.
  DaneZus biezacy_zus;
  TrybWplaty tryb_wplaty_zus = TrybWplaty::Przelew;
  int zus_w_kratkach = 0;
  int DrukujDateZus = 0;
  QString DataDoWydrukuZus;

  // The tax document of the tax screen as its printouts draw it, and as it
  // is stored; transfer or deposit mode, the box mode, and the date
  // the screen shows with whether it is to be printed.
  DaneSkarbowe biezacy_skarbowy;
  TaxRecord dokument_skarbowy;
  TrybWplaty tryb_wplaty_us = TrybWplaty::Przelew;
  int us_w_kratkach = 0;
  int DrukujDateUs = 0;
  QString DataDoWydrukuUs;
};

inline StanZusUs& stan_zus_us() { return stan_podsystemu<StanZusUs>(); }
