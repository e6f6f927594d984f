#pragma once

class Database;

// Copies what can still be read of a damaged database into an empty one:
// the tables, indexes and other objects as the catalogue describes them, then
// every table's rows in key order, stepping over pages that cannot be read
// (their rows are lost), and the autonumber counters. Throws AppError when
// the catalogue itself cannot be read or the new database cannot be written.
void odzyskaj_dane(Database& uszkodzona, Database& nowa);
