#pragma once

#include <QList>
#include <QSqlRecord>
#include <QStringList>
#include <vector>

#include "domain/Money.h"

// The statement as a spreadsheet: the rows of its printout (see
// register/StatementPrintRows.h) with the balance after each, run from the
// starting balance as the printout runs it; the side a movement is not on
// stays empty.
QStringList naglowek_csv_zestawienia();
std::vector<QStringList> wiersze_csv_zestawienia(const QList<QSqlRecord>& wiersze, Money saldo);
