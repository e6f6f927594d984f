#pragma once

#include <QString>

struct Contractor;

// The address as the second name line of the screens shows it: town, street
// and house number separated by blanks, then "/" and the flat when there is
// one; led by the postal code when asked and the contractor has one.
QString adres_kontrahenta(const Contractor& k, bool z_kodem = false);
