#pragma once

#include <vector>

#include "zus_tax/PaymentRules.h"

// The choice lists of the ZUS screen with what their entries store.

// "Cel": the ZUS fund; the code is the fund's 26-digit account.
const std::vector<ChoiceEntry>& fundusze_zus();
// "Typ Id. Uzup": type of the payer's second identifier (iduzup).
const std::vector<ChoiceEntry>& identyfikatory_zus();
// "Typ Wpłaty": payment type (typwplaty).
const std::vector<ChoiceEntry>& typy_wplaty_zus();
