#pragma once

#include <QDate>
#include <QString>
#include <QVariantList>

class Database;

// The value in single quotes with inner quotes doubled. Values reach the
// database as bound parameters; this is for texts shown or logged as SQL.
QString quote(const QString& tekst);

// A LIKE pattern that matches texts starting with the typed prefix; %, _ and
// the escape character itself are matched literally (use with ESCAPE '\').
QString wzorzec_poczatku(const QString& prefiks);

// A text value for a column that is left NULL when the text is empty.
QVariant tekst_lub_null(const QString& tekst);

// A date as stored in the date columns (ISO YYYY-MM-DD).
QString data_sql(const QDate& d);

// An inclusive range of document dates.
struct DateRange {
  QDate od;
  QDate do_;

  // "<column> BETWEEN ? AND ?" to be followed by wartosci().
  QString warunek(const QString& kolumna) const;
  QVariantList wartosci() const;
};

// The next number of a named counter: the first call for a name gives 1,
// every later call the number after. Read and update are one transaction
// (a savepoint inside a store), the counter's row locked from the update to
// the end; on a server, a meeting with another station's first number of
// the same name is tried again. Throws AppError.
long nastepny_numer(Database& db, const QString& nazwa);
