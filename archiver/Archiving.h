#pragma once

#include <QDate>
#include <QRandomGenerator>
#include <QString>

class Database;

// Packs the database file and the settings file bazapath.ini (when there is
// one) into a new archive in the folder, named after the day and four
// random digits, and returns the archive's full name: what a restore needs.
// The archive holds a consistent copy of the database taken through the engine,
// so the main program may go on working meanwhile; a name already taken
// is drawn again, an existing file is never replaced.
// Throws AppError when no archive could be written; none is left then.
QString archiwizuj(const QString& plik_bazy, const QString& folder, const QDate& dzien = QDate::currentDate(),
                   QRandomGenerator& los = *QRandomGenerator::global());

// Whether another program (the main program, the repair tool) has the
// database open now.
bool baza_w_uzyciu(const QString& plik_bazy);

// The same for a database on a server: the archive holds przelewy.mdb, a
// database file made from one snapshot of the server's database, row by row
// through the program's own copy (przenoszenie::kopiuj_baze). Unpacked, it
// opens as any database file, and "Przenieś bazę na serwer…" restores it into
// an empty database on a server. Throws AppError; no archive is left then.
QString archiwizuj_serwer(Database& baza, const QString& folder, const QDate& dzien = QDate::currentDate(),
                          QRandomGenerator& los = *QRandomGenerator::global());
