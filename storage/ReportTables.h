#pragma once

class Database;

// Drops the temporary tables the reports leave behind: every table whose
// name begins with "rap" (letter case counts, so "Rap1" stays). A table that
// cannot be dropped stays; nothing is reported.
void usun_tabele_raportow(Database& db);
