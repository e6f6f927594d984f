#pragma once

#include <QString>
#include <QVariantList>
#include <QVariantMap>

// Reading what reached baza_danych, for checks.

// The first row of the query as column → value (NULL stays a null
// QVariant); empty when there is no row.
QVariantMap db_row(const QString& sql, const QVariantList& values = {});
// The number of rows of a table.
int db_count(const QString& table);
