#pragma once

#include <QHash>
#include <QString>
#include <QtGlobal>

class Database;

// An own company (table my) as a statement of one of its accounts needs it.
struct OwnCompany {
  qint32 id1 = 0;
  QString nazwa;
  QString adres;     // as the entry screens show it under the name
  QString rachunek;  // the account the statement is of: 26 digits
};

// The own companies by each of their accounts (the first and the second),
// the key being the 26 digits. An account that two companies share belongs
// to the first of them. Throws AppError.
QHash<QString, OwnCompany> nasze_rachunki(Database& db);
