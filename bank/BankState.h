#pragma once

#include "bank/DocumentBuffer.h"
#include "core/SubsystemState.h"

struct StanBanku {
  // The bank document an entry screen is about to store.
  DaneDokumentu bufor_dokumentu;
};

inline StanBanku& stan_banku() { return stan_podsystemu<StanBanku>(); }
