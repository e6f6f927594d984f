#pragma once

#include <QString>

// A cash deposit ("Wpłata") is paid at a bank's or post office's counter, not
// from the payer's account: its payer's account row holds the amount in
// words instead of an account number. It never goes into a bank file and
// never debits the own account.

// Whether the payer's account text of a stored document (its check digits,
// sort code and account joined) is the amount in words of a cash deposit:
// it holds a letter other than a leading country code "PL".
bool wplata_gotowkowa(const QString& rachunekPlatnika);
