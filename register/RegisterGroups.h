#pragma once

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

#include "domain/DocumentState.h"
#include "storage/SqlText.h"

// The groups of the document register (table grupa_kartoteka) and what
// each of them lists. Group 1 heads the approved documents and group 9 the
// working copies; 2-8 list approved documents and 10-16 working copies of
// the last 0, 1, 7, 31, 62, 365 and 700 days before the start day, both
// ends included; every later group lists the working copies of the start
// day.
struct GroupCriteria {
  // The state listed.
  DocumentState bufor = DocumentState::Approved;
  // Days back from the start day.
  int dni = 0;

  // The dates listed: from `dni` days before the start day to the start day.
  DateRange zakres(const QDate& data_startu) const;
};

// What the group lists; nothing for the headings (1, 9) and for ids below 1.
std::optional<GroupCriteria> kryteria_grupy(int grupa);

// A tree node's key: the group id followed by "ID".
QString klucz_grupy(int grupa);
// The group id of a key: its leading number (0 when it has none).
int grupa_z_klucza(const QString& klucz);

// One row of grupa_kartoteka.
struct GroupRow {
  int nr_id = 0;
  QString nazwa;
  int prev_id = 0;
};

// A node as the tree gets it, in the order of adding: its key, label and
// the key of its parent (empty for a top-level node).
struct GroupNode {
  QString klucz;
  QString nazwa;
  QString klucz_rodzica;
};

// The nodes of the tree built from the rows level by level: first every row
// whose prev_id is 0, then the children of each node in the order the nodes
// were added, until a pass adds nothing. A row whose parent never appears
// is left out.
std::vector<GroupNode> uklad_drzewa(const std::vector<GroupRow>& wiersze);
