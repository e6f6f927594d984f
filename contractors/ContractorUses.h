#pragma once

#include <QString>
#include <QtGlobal>
#include <vector>

#include "contractors/ContractorRecord.h"

class Database;

// Where a contractor or own company is named: the stored documents, the
// cyclic templates, the incoming payments and the filter of an open
// reports window. A row that anything names is never deleted, so no
// document is left pointing at a row that no longer exists.
namespace uzycia_kontrahenta {

struct ContractorUse {
  QString opis;  // what uses it, in Polish
  int ile = 0;
};

// The uses of row id1 of the table, those with a count only. Throws AppError.
std::vector<ContractorUse> policz(Database& db, ContractorRecord::Table t, qint32 id1);

// Why the row cannot be deleted, for the user; empty when nothing uses it.
QString odmowa(ContractorRecord::Table t, const std::vector<ContractorUse>& uzycia);

}  // namespace uzycia_kontrahenta
