#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

#include "domain/Money.h"

// What an MT940 file says, field by field, before anything is checked
// against the database. Line numbers count from 1 in the file as read.

// A balance (:60F:/:60M:, :62F:/:62M:, :64:), its sign already applied.
struct StatementBalance {
  bool jest = false;
  bool koncowe = true;  // F (final, first/last page) or M (intermediate page)
  QDate data;
  QString waluta;
  Money kwota;
  int wiersz = 0;
};

// The mark of a :61: line: credit, debit, reversal of a credit, reversal of
// a debit.
enum class MovementSign { Credit, Debit, CreditReversal, DebitReversal };

// "C", "D", "RC", "RD".
QString znak_operacji_tekst(MovementSign z);

// One movement: a :61: line with the :86: that follows it.
struct StatementMovement {
  QDate data_waluty;
  QDate data_ksiegowania;  // the value date when the line names none
  MovementSign znak = MovementSign::Credit;
  Money kwota;  // as written, never negative
  QString typ;  // transaction type, e.g. "N511" or "NTRF"
  QString referencja_klienta;
  QString referencja_banku;
  QString uzupelnienie;   // the second line of :61:
  QStringList szczegoly;  // the lines of :86: as written
  int wiersz = 0;         // of :61:

  // What the movement does to the balance: plus for a credit and for the
  // reversal of a debit, minus for a debit and for the reversal of a credit.
  Money zmiana_salda() const;
  // Money comes in (a credit or the reversal of a debit).
  bool wplyw() const { return znak == MovementSign::Credit || znak == MovementSign::DebitReversal; }
};

// One statement page: from :20: to its closing balance.
struct Mt940Statement {
  QString referencja;  // :20:
  QString rachunek;    // :25: as written
  QString numer;       // :28C: "statement/page"
  StatementBalance otwarcia;
  StatementBalance zamkniecia;
  StatementBalance dostepne;  // :64:
  std::vector<StatementMovement> operacje;
  QStringList informacje;  // a :86: after the closing balance
  int wiersz = 0;          // of :20:

  // "nr 12/1" or, without :28C:, "z wiersza 5" - how messages name the page.
  QString oznaczenie() const;
  // The currency of the account ("PLN", "EUR"), as its balances give it.
  const QString& waluta() const { return otwarcia.waluta; }
};
