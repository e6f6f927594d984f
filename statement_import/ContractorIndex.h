#pragma once

#include <QHash>
#include <QString>
#include <QtGlobal>

class Database;

// A contractor (table kontrach) as an incoming payment names its payer.
struct Payer {
  qint32 id1 = 0;
  QString nazwa;
  QString adres;
};

// The contractors by their accounts and by their NIP, read once for a whole
// statement. Tax offices are left out: they pay nothing in.
class ContractorIndex {
 public:
  explicit ContractorIndex(Database& db);  // throws AppError

  // The contractor with this account (26 digits), or nullptr.
  const Payer* po_rachunku(const QString& rachunek) const;
  // The contractor with this NIP (10 digits; the stored one may carry
  // dashes, blanks and a leading "PL"), or nullptr.
  const Payer* po_nip(const QString& nip) const;

 private:
  QHash<QString, Payer> rachunki_;
  QHash<QString, Payer> nipy_;
};
