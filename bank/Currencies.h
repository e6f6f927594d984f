#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>
#include <optional>

// One row of the currencies table.
struct Currency {
  qint32 nr_id = 0;
  QString symbol;
  QString nazwa;
};

// The record of the currencies dictionary (table waluty). Stored rows are
// only added and deleted, never changed.
class Currencies {
 public:
  QString symbol;
  QString nazwa;

  // Adds a row with symbol and nazwa (an empty one stays NULL). Throws
  // AppError.
  void zapisz_waluty();
  // Deletes the row; errors are ignored.
  void usun(qint32 ktory);
  // The row of the number; no value when there is none. Throws AppError.
  std::optional<Currency> edytuj_wybrany(qint32 nridedytuj);
  // Every row in the order the table returns them (NULL reads as empty);
  // an empty list when the table cannot be read.
  QList<Currency> edytuj_waluty();
};

// Whether the currency symbol may stand on a form: one of the symbols of
// the currencies table (letter case and blanks around it do not count), or
// nothing. With no list to judge by (an empty table, or one that cannot be
// read) every symbol may.
bool waluta_na_liscie(const QString& symbol);
