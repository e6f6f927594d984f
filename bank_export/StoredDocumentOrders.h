#pragma once

#include <QDate>
#include <QList>
#include <QtGlobal>
#include <functional>
#include <optional>

#include "bank_export/PaymentOrder.h"
#include "domain/DocumentKind.h"

class Database;

// The stored documents as bank orders, and the mark of their export. Records
// only: every value reaches SQL as a bound parameter.

struct StoredDocument {
  DocumentKind rodzaj = DocumentKind::Transfer;
  qint32 nr = 0;
  bool operator==(const StoredDocument&) const = default;
};

// A document's field by its column name (an empty text when it has none).
using DocumentFieldReader = std::function<QString(const char* kolumna)>;

// The order of a transfer, ZUS or tax document given by its fields, named
// after the columns of kartoteka, kartotekazus and kartotekaskarbowy; the
// execution date and the identifier are left to the caller. A transfer with
// a VAT amount is a split payment; a ZUS document to a fund account carries
// the payer's data, one to any other account is a payment to the
// contribution account. An amount that is no amount becomes zero.
PaymentOrder zlecenie_przelewu(const DocumentFieldReader& pole);
PaymentOrder zlecenie_zus(const DocumentFieldReader& pole);
PaymentOrder zlecenie_podatku(const DocumentFieldReader& pole);

// The order's execution date: the document's date. A ZUS order to a fund
// account dated after the funds were closed gets the reason it may not go.
void ustaw_date_wykonania(PaymentOrder& zlecenie, const QDate& data);

// The stored document (kartoteka, kartotekazus, kartotekaskarbowy) as an
// order, named "P-<nr>", "ZUS-<nr>" or "US-<nr>"; none when there is no such
// document. A transfer with a VAT amount is a split payment; a ZUS document
// to a fund account carries the payer's data, one to any other account is a
// payment to the contribution account. An amount that is no amount becomes
// zero (the checks then leave the order out). Throws AppError.
std::optional<PaymentOrder> zlecenie_z_dokumentu(Database& db, const StoredDocument& dokument);

// The date the document last went to a bank file; a null date when never.
// Throws AppError.
QDate data_eksportu(Database& db, const StoredDocument& dokument);

// Sets the export date of the documents, all in one transaction. Throws
// AppError (and then no document is marked).
void oznacz_eksport(Database& db, const QList<StoredDocument>& dokumenty, const QDate& data);
