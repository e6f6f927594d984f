#pragma once

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

#include "domain/NumberCheck.h"
#include "domain/TextUtils.h"

struct Contractor;

// Rules shared by the ZUS and tax payment screens.

// An entry of a choice list and the code it stores.
struct ChoiceEntry {
  QString tekst;
  QString kod;
};
// The position of the entry with the code; -1 when no entry has it.
int pozycja_kodu(const std::vector<ChoiceEntry>& lista, const QString& kod);

// The decimal digits of the text in their order; dashes, blanks, letters
// and everything else are dropped (NIP and identifiers as stored).
QString wyluskaj_numeryczny_nip(const QString& tekst);

// The amount of a payment as it is printed and stored ("1234,50"): digits,
// at most two decimals after a comma that has digits after it, within the
// currency range; no value for anything else (empty, "1,2,3", "12,", a
// minus sign, a number too long).
std::optional<QString> kwota_platnosci(const QString& tekst);

// The payer's identifier of a type code: "N" the NIP, "R" the REGON, "P"
// the PESEL; no value for the other types.
std::optional<QString> identyfikator_platnika(const QString& kod, const Contractor& platnik);

// The identifier checked by its type code: "N" as a NIP, "R" as a REGON of
// 9 or 14 digits, "P" as a PESEL; the other types (identity card, passport,
// other) have no check and give Brak.
NumberError sprawdz_identyfikator(const QString& kod, QStringView identyfikator);
// The name of the type in a message: "NIP", "REGON", "PESEL"; empty for the
// others.
QString nazwa_identyfikatora(const QString& kod);

// A text setting of bazapath.ini for a screen field: a missing key gives an
// empty text.
QString tekst_ini(const QString& sekcja, const QString& klucz);
// A 0/1 setting of bazapath.ini: true only for 1.
bool flaga_ini(const QString& sekcja, const QString& klucz);
