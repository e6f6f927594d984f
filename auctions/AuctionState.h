#pragma once

#include "auctions/AuctionBuffer.h"
#include "storage/SubsystemState.h"

struct AuctionState {
  // The auction handed to the bank transfer screen by the auction list.
  ChosenAuction wybrana_aukcja;
};

inline AuctionState& stan_aukcji() { return stan_podsystemu<AuctionState>(); }
