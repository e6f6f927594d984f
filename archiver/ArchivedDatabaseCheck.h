#pragma once

#include <QString>

// The largest database file an archive may bring.
constexpr qint64 kNajwiekszaBaza = qint64{2} * 1024 * 1024 * 1024;

// Checks a database file unpacked from an archive before it may take the
// place of the program's database, reading it only: it must be a database
// of this program (its mark), of a schema version this program reads or
// upgrades, pass the engine's integrity check, and hold nothing but the
// tables, columns and indexes that this program or an earlier release makes
// (no trigger, view, other constraint or any other object): a database
// restored brings data, never behaviour. Throws AppError with the reason in
// Polish.
void check_archived_database(const QString& file);
