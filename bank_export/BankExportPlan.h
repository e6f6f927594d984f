#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>

#include "bank_export/ExportResult.h"
#include "bank_export/FileEncoding.h"
#include "bank_export/Pain001Writer.h"
#include "bank_export/StoredDocumentOrders.h"

class Database;

// What an export of stored documents to a bank file would do, worked out
// before anything is written, and the writing itself.

enum class FileFormat { ElixirO, Pain001 };

struct BankExportPlan {
  FileFormat format = FileFormat::ElixirO;
  QList<StoredDocument> zapisywane;                // the stored documents whose orders go to the file
  QList<QPair<StoredDocument, QDate>> wczesniej;   // of those, the ones exported before, with the date
  QStringList brakujace;                           // documents no longer in the database
  QStringList wplatyGotowkowe;                     // cash deposits, paid at a counter, never in a file
  int przesunieteDaty = 0;                         // orders dated before today, written with today's date
  std::int64_t sumaGroszy = 0;
  ExportResult wynik;

  // The Polish summary the export dialog shows.
  QString opis() const;
};

// The file extension of the format, with its dot.
QString rozszerzenie_formatu(FileFormat format);

// Reads the documents, checks their orders and makes the file's contents.
// Cash deposits (bank_export/CashDeposit.h) are listed apart and left out.
// Orders dated before `teraz` get its date (a bank does not execute orders
// in the past). Throws AppError.
BankExportPlan przygotuj_eksport(Database& db, const QList<StoredDocument>& dokumenty, FileFormat format,
                                 FileEncoding kodowanie, const QDateTime& teraz,
                                 Pain001AccountForm rachunek = Pain001AccountForm::Iban,
                                 Pain001BankForm bank = Pain001BankForm::SortCode);

// The same for orders that are no stored documents (the order on an entry
// screen): nothing to read, nothing to mark.
BankExportPlan przygotuj_eksport_zlecen(QList<PaymentOrder> zlecenia, FileFormat format,
                                        FileEncoding kodowanie, const QDateTime& teraz,
                                        Pain001AccountForm rachunek = Pain001AccountForm::Iban,
                                        Pain001BankForm bank = Pain001BankForm::SortCode);

// Writes the file (replacing an existing one only once the new one is
// whole) and marks the written documents with the date, as one action: when
// either fails nothing changes and the Polish reason is returned; empty on
// success.
QString zapisz_eksport(Database& db, const BankExportPlan& plan, const QString& sciezka, const QDate& dzis);
