#pragma once

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QString>
#include <QStringView>
#include <optional>

#include "domain/AccountRules.h"

// The banks (and other institutions that keep accounts) of Poland by their
// identifier: digits 3..6 of an account, the first four of the sort code.
// The program keeps the list in a text file beside itself, UTF-8, "#" lines
// are comments:
//   data<TAB>2026-12-15
//   1020<TAB>PKO Bank Polski S.A.<TAB>BPKOPLPW
// The third field, the bank's BIC (SWIFT code, eight characters), may be
// missing.
// It is read once, at the first question, into a hash; every later question
// is a table lookup.
struct BankList {
  QDate data;                     // the day the list was made
  QHash<quint16, QString> nazwy;  // identifier → name
  QHash<quint16, QString> bic;    // identifier → BIC, where known
};

// Whether the text is a BIC: four letters of the bank, two of the country,
// two letters or digits of the place, optionally three of the branch.
bool poprawny_bic(QStringView tekst);

// The list shipped with the program and the one read from the central bank's
// register ("Lista banków…"), both in the program folder.
inline const QString kPlikBankow = QStringLiteral("banki.tsv");
inline const QString kPlikBankowNbp = QStringLiteral("banki_nbp.tsv");

// A list in the program's format; no value when the text is not one.
std::optional<BankList> czytaj_liste_bankow(const QByteArray& tresc);
QByteArray zapisz_liste_bankow(const BankList& lista);

// The list in use. At the first question it is read from the program
// folder: the register read by the user when it is not older than the
// shipped list, else the shipped one; an empty list when there is none.
const BankList& lista_bankow();
// Reads the list in use again from the given program folder.
void wczytaj_liste_bankow(const QString& katalogProgramu);
// Puts another list in use (after an import, in tests).
void ustaw_liste_bankow(BankList lista);

// The name of the bank of an account in any notation, or of the stored
// parts; empty when the account has no 26 digits or the bank is unknown.
QString nazwa_banku(QStringView konto);
QString nazwa_banku(const AccountParts& konto);
// The BIC of the bank of an account; empty when the list does not know it.
QString bic_banku(QStringView konto);
