#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <optional>
#include <vector>

// The form symbols of tax payments ("Symbol formularza") and where each is
// paid: to the payer's tax micro-account from a given day, or to the account
// of the tax office. The list is data: the file mikrorachunek.tsv shipped
// with the program (UTF-8, "#" lines are comments):
//   data<TAB>2026-01-01
//   VAT-7<TAB>2020-01-01
//   PCC-3<TAB>-
// so that a change of the rules is a new file, not a new program.

struct FormSymbol {
  QString symbol;
  // The first day paid to the micro-account; a null date: always to the
  // office's account.
  QDate mikrorachunek_od;
};

struct SymbolList {
  QDate data;  // the day from which the list holds
  std::vector<FormSymbol> symbole;
};

inline const QString kPlikSymboli = QStringLiteral("mikrorachunek.tsv");

// A list in that format; no value, with the reason and the line in `blad`,
// for anything else (no date line, a line without a tab, a wrong date, a
// symbol twice, no symbol at all).
std::optional<SymbolList> czytaj_symbole_formularzy(const QByteArray& tresc, QString* blad);

// The list in use. At the first question it is read: the file in the
// program folder when it is readable and not older than the shipped one,
// else the one built into the program.
const SymbolList& lista_symboli();
// Reads the list in use again from the given program folder.
void wczytaj_symbole_formularzy(const QString& katalogProgramu);

// The day from which the list in use holds.
QDate symbole_formularzy_od();

// The symbols in the order the screen offers them.
const std::vector<FormSymbol>& symbole_formularzy();

// Whether a payment of the form symbol made on `data` goes to the
// micro-account (blanks around it and letter case do not count; a null
// date is any day after the symbol moved there). A symbol not in the list
// (an older one, or typed) goes to the office's account.
bool na_mikrorachunek(const QString& symbol, const QDate& data = {});
