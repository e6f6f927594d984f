#pragma once

#include <QDate>
#include <QList>
#include <QSqlRecord>
#include <QString>
#include <QtGlobal>
#include <optional>
#include <vector>

#include "storage/PagedRows.h"
#include "storage/SqlText.h"

// One stored document as the reports list and print it.
struct ReportRow {
  QDate data;
  QString kwota;
  // The recipient: the bank transfer's recipient, the tax office, or ZUS.
  QString kontrahent;
  // The own company that pays.
  QString my_nazwa;
  QString tytulem;
  // 0 bank transfer, 1 ZUS payment, 2 tax payment.
  int pzs = 0;
  qint32 nr_id = 0;
  // The recipient account is given and fails its check (AccountMark.h).
  bool bledny_rachunek = false;
};

// What a report lists: the documents dated within the range, only those of
// one own company and of one recipient when they are given, and the working
// copies only on request.
struct ReportCriteria {
  DateRange zakres;
  std::optional<qint32> firma;
  std::optional<qint32> odbiorca;
  bool z_buforem = false;
};

// The name of ZUS as the recipient of every ZUS payment.
inline const QString kNazwaZus = QStringLiteral("Zakład Ubezpieczeń Społecznych");

// The documents of the report: first the tax payments, then the bank
// transfers, then the ZUS payments, each kind by date and, within a day, in
// the order it was stored.
// A ZUS payment has no contractor as its recipient, so with a recipient
// given no ZUS payment is listed.
struct ReportParts {
  // One part for each kind listed, in the order above, and its kind.
  std::vector<PagedRows::Part> czesci;
  std::vector<int> pzs;
};
ReportParts czesci_raportu(const ReportCriteria& k);

// A row of a part of the kind as its texts come from the database.
ReportRow wiersz_raportu(int pzs, const QStringList& teksty);

// Every document of the report in one pass (the printout). Throws AppError.
std::vector<ReportRow> operacje_raportu(const ReportCriteria& k);

// The rows as the report printout reads them from the print dialog's
// working set: "Data", "kwota", "kontrahent", "my_nazwa", "tytulem", "pzs",
// "nr_id".
QList<QSqlRecord> rekordy_raportu(const std::vector<ReportRow>& wiersze);
