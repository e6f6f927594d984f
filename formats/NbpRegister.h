#pragma once

#include <QByteArray>
#include <QDate>
#include <QIODevice>
#include <QString>
#include <optional>

#include "domain/BankList.h"

// The register of sort codes that the central bank publishes (EWIB, the text
// file plewibnra.txt): one line per unit of a bank, tab-separated, in code
// page 852 (a UTF-8 file is read as well). The second field is the bank's
// name, the fifth the unit's 8-digit sort code, whose first four digits are
// the bank's identifier. An identifier keeps the name most of its units carry
// ("Spółka Akcyjna" shortened to "S.A."), since a bank that took over another
// keeps the other's identifier. The twentieth field is the unit's BIC
// (SWIFT code); an identifier keeps the bank's part of it (the first eight
// characters) most of its units carry, and no BIC where none is given.
//
// The whole file must be such lines (a first line without a sort code is taken
// for a heading); a line of another shape or longer than 4096 bytes, a sort
// code with a wrong check digit or a file without a single bank means a
// damaged or unknown file: no value, and the reason with the line's number in
// `blad`. The file is read a line at a time, twice (the code page first),
// from a device that can go back to its start.
std::optional<BankList> czytaj_rejestr_nbp(QIODevice& plik, const QDate& dzien, QString* blad);

// Reads the register file, writes the list beside the program (kPlikBankowNbp,
// replaced as a whole) and puts it in use. Returns how many banks it read; -1
// with the reason in `blad` when the file could not be read or is damaged,
// and then nothing changes.
int importuj_rejestr_nbp(const QString& plikRejestru, const QString& katalogProgramu, QString* blad);
