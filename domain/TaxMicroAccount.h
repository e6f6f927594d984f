#pragma once

#include <QString>
#include <QStringView>
#include <optional>

// The tax micro-account (mikrorachunek podatkowy) of a taxpayer: the bank
// number 1010 0071 of the tax administration, "222", then "2" and the NIP
// or "1" and the PESEL, filled with zeros to 24 digits, and the check
// digits of an account in front. No value for a wrong NIP or PESEL (a text
// of 10 digits is read as a NIP, of 11 as a PESEL).
// 8567346215 gives 88101000712222856734621500.
std::optional<QString> mikrorachunek_podatkowy(QStringView nipLubPesel);

// The same for an identifier of the given type of the tax form: "N" a NIP,
// "P" a PESEL; no value for any other type or a number of the other kind.
std::optional<QString> mikrorachunek_podatkowy(QStringView typ, QStringView identyfikator);

// Whether the account (any notation) is a tax micro-account: the bank
// number 1010 0071 of the tax administration and "222" after it.
bool jest_mikrorachunkiem(QStringView rachunek);

// The recipient of a payment to the micro-account, in the two name lines
// Polish banks print for it.
inline const QString kOdbiorcaMikrorachunku = QStringLiteral("Urząd Skarbowy");
inline const QString kOdbiorcaMikrorachunkuCd = QStringLiteral("Mikrorachunek podatkowy");
