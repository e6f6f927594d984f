#pragma once

#include "auctions/AuctionBuffer.h"
#include "storage/SubsystemState.h"

struct StanAukcji {
  // The auction handed to the bank transfer screen by the auction list.
  WybranaAukcja wybrana_aukcja;
};

inline StanAukcji& stan_aukcji() { return stan_podsystemu<StanAukcji>(); }
