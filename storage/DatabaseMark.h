#pragma once

class Database;

// The kind check: the database is one of this program's when "select * from
// 123" opens and the first row's column "123" holds the mark, and the file
// can be written (it is neither read-only nor held by another writer).
// Nothing is written to the file.
bool sprawdz_znak_bazy(Database& db);
