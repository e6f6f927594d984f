#pragma once

#include <QString>

class Database;

// Brings the schema of a database made by an earlier release up to date.
// There is no stored schema version: a missing column is the only mark.
namespace vertabel {

// Adds the missing decision-number columns, the tables and columns of later
// releases (schema::upgrade: the own companies' NRS column, the bank export
// columns, the imported statement movements, the paid dates) and the missing
// indexes of the document tables; true when it changed the columns.
// A failing statement shows the error box and ends the routine.
bool uaktualnij_tabele(Database& db);

// True when the table (name compared exactly) has no such column, and also
// when there is no such table.
bool brak_kolumny(const Database& db, const QString& tabela, const QString& kolumna);

// Lets the column hold zero-length texts; false when the table or the column
// is missing. Text columns of this engine always accept them, so finding the
// column is all there is to do.
bool zezwol_na_puste(const Database& db, const QString& tabela, const QString& kolumna);

// The start-up sequence: upgrade, and when something changed reopen the file
// so every later query sees the new columns. True when it reopened the file.
bool uaktualnij_przy_starcie(Database& db);

}  // namespace vertabel
