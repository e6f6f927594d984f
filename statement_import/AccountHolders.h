#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace sqlengine {
class Row;
}

// A contractor (table kontrach) or an own company (table my) as the import
// names it: its key, name, address line and accounts.
struct AccountHolder {
  qint32 id1 = 0;
  QString nazwa;
  QString adres;         // as the entry screens show it under the name
  QStringList rachunki;  // the first and the second account, those of 26 digits
};

// The columns a holder is read from, for a SELECT of kontrach (przedrostek
// "") or of my (przedrostek "m", which its columns carry): the key, the name,
// the four parts of the address and the three parts of each account.
inline constexpr int kKolumnyPosiadacza = 12;
QString kolumny_posiadacza(const QString& przedrostek);

// The holder in the first kKolumnyPosiadacza columns of a row whose SELECT
// opens with kolumny_posiadacza.
AccountHolder posiadacz(const sqlengine::Row& r);
