#pragma once

#include <QDate>
#include <QRandomGenerator>
#include <QString>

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
