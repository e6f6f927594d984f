#pragma once

#include <QStringList>
#include <vector>

#include "zus_tax/PaymentRules.h"

// The choice lists of the tax screen with what their entries store.

// "Identyfikator uzup.": type of the payer's identifier (typiduzup).
const std::vector<ChoiceEntry>& identyfikatory_us();
// The caption of the identifier field for each identifier type, in list order.
const QStringList& podpisy_identyfikatora_us();
// "Typ okresu" (typokresu).
const std::vector<ChoiceEntry>& typy_okresu_us();
// "Symbol formularza": an empty entry and the symbols of
// symbole_formularzy(); the field stores its text.
const QStringList& symbole_formularzy_us();
