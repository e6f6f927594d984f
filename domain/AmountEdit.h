#pragma once

#include <QString>

// The amount box after the user leaves it: the amount with two decimals and
// the decimal comma, or "0,00" with the complaint of sprawdz_kwote in
// *komunikat when the text is no amount (an empty one included).
QString kwota_po_edycji(const QString& tekst, QString* komunikat);
