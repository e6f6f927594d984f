#pragma once

// How a payment form is paid: a transfer from the payer's account or a cash
// deposit at the counter.
enum class PaymentMode { Transfer = 0, Deposit = 1 };
