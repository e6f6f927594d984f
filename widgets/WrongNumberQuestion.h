#pragma once

#include <QString>

#include "domain/AccountRules.h"
#include "domain/NumberCheck.h"

// Before a document with a wrong account number is printed or stored: a
// 26-digit account whose check digits or sort code are wrong asks
// "Numer rachunku ... jest błędny. Drukować mimo to?" ("Zapisać mimo to?"
// when storing), with "Nie" as the default answer. True when the account is
// right, is not a 26-digit one (a foreign or unfinished number is left to the
// other checks), or the user said "Tak".
bool drukowac_mimo_blednego_konta(const AccountParts& konto);
bool zapisac_mimo_blednego_konta(const AccountParts& konto);

// The contractor card: a wrong NIP, REGON or PESEL asks before saving, with
// "Nie" as the default; true when all are right or empty, or the user said
// "Tak".
bool zapisac_mimo_blednych_identyfikatorow(const QString& nip, const QString& regon, const QString& pesel);
// The same for one identifier, named `nazwa` in the question, whose check
// found `blad`.
bool zapisac_mimo_blednego_identyfikatora(const QString& nazwa, const QString& numer, NumberError blad);
