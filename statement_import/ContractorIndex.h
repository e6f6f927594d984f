#pragma once

#include <QHash>
#include <QString>
#include <QtGlobal>

class Database;

// A contractor (table kontrach) as an incoming payment names its payer.
struct Platnik {
  qint32 id1 = 0;
  QString nazwa;
  QString adres;
};

// The contractors by their accounts and by their NIP, read once for a whole
// statement. Tax offices are left out: they pay nothing in.
class IndeksKontrahentow {
 public:
  explicit IndeksKontrahentow(Database& db);  // throws AppError

  // The contractor with this account (26 digits), or nullptr.
  const Platnik* po_rachunku(const QString& rachunek) const;
  // The contractor with this NIP (10 digits; the stored one may carry
  // dashes, blanks and a leading "PL"), or nullptr.
  const Platnik* po_nip(const QString& nip) const;

 private:
  QHash<QString, Platnik> rachunki_;
  QHash<QString, Platnik> nipy_;
};
