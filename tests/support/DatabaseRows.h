#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

class Database;

// Reading what reached baza_danych, for checks.

// The first row of the query as column → value (NULL stays a null
// QVariant); empty when there is no row.
QVariantMap db_row(const QString& sql, const QVariantList& values = {});
// The number of rows of a table.
int db_count(const QString& table);

// The rows of every table of the program in `db`, as text ("table|value|..."
// with NULL for a null), in the order of all their columns: two databases
// holding the same rows give the same list, whatever their engines.
QStringList all_rows(Database& db);
