#pragma once

// What a bank form is: a transfer from an account or a cash deposit.
enum class TrybWplaty { Przelew = 0, Wplata = 1 };
