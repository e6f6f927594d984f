#pragma once

#include <QString>
#include <optional>

#include "contractors/ContractorRecord.h"
#include "storage/PagedRows.h"
#include "storage/SqlEngine.h"

// Which rows of a table the contractor list shows, and in which order.
struct ContractorListFilter {
  enum class Selection { All, TaxOffices, Employees };
  enum class Column { Name, ShortName, Nip, City };
  enum class SortOrder { Id, ShortName, Name };

  Selection wybor = Selection::All;
  // The column the typed text is compared with; none lists every row.
  std::optional<Column> kolumna;
  QString tekst;
  // The text may stand anywhere in the value, not only at its start.
  bool ciag = false;
  SortOrder porzadek = SortOrder::Id;
};

// The rows of the table that the filter lets through, in its order, as the
// contractor list reads them a page at a time from a database of the engine:
// id1, the short name and the name (then the order's key). The typed text
// is literal (no character is a wildcard) and letter case is ignored,
// Polish letters included; a NIP is compared by its digits however it was
// written or is typed. The short names and the names sort in the Polish
// order, letter case aside, rows that sort equal in the order of id1. The
// comparisons are made on the keys stored with the rows
// (storage/ContractorSearchKeys.h), so the order and a typed beginning are
// served by an index.
PagedRows::Part czesc_listy(ContractorRecord::Table tabela, const ContractorListFilter& s,
                            sqlengine::Engine silnik);
