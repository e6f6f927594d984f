#pragma once

#include <QDate>
#include <QList>

#include "bank_export/StoredDocumentOrders.h"
#include "domain/DocumentKind.h"

class Database;

// The approved documents of the chosen kinds (bank transfers, ZUS and tax
// payments) dated within the period, both ends included, for one bank file
// of a month: transfers first, then ZUS, then tax payments, each kind in the
// order stored. Records only: the dates reach SQL as bound parameters.
// Throws AppError.
QList<StoredDocument> dokumenty_okresu(Database& db, const QDate& od, const QDate& do_,
                                       const QList<DocumentKind>& rodzaje);

// The first and the last day of the month the day falls in.
QPair<QDate, QDate> miesiac_dnia(const QDate& dzien);
