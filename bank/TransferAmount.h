#pragma once

#include <QString>
#include <optional>

// The amount cells of the bank forms: the amount, its comma and grosze
// included, takes at most this many characters.
constexpr int kKratekKwoty = 12;

// The amount box of the bank transfer screen checked before it is used:
// the amount with two decimals and the decimal comma ("1234,50"), or no
// value with the Polish complaint in *komunikat: no amount at all, a
// negative amount, or one that does not fit the form's amount cells.
std::optional<QString> kwota_przelewu(const QString& tekst, QString* komunikat);
