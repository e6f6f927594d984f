#pragma once

// How a payment form is paid: a transfer from the payer's account or a cash
// deposit at the counter.
enum class TrybWplaty { Przelew = 0, Wplata = 1 };
