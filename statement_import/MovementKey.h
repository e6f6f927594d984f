#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

struct StatementMovement;

// The keys that tell whether a movement of a statement is already stored.
// A movement is known by its account, booking date, signed amount, the
// bank's and the customer's references and the letters and digits of its
// details, the same in every statement file that shows it (two statements
// that overlap show the days they share alike) whatever code page the file
// was read in. Two movements of one file alike in all of these are
// told apart by their order: the second gets another key than the first,
// and the same key again in the next file that shows both.
class MovementKey {
 public:
  // The key (64 hex digits) of the next movement of a file.
  QString klucz(const QString& rachunek, const StatementMovement& o);

 private:
  QHash<QByteArray, int> wystapienia_;  // by what the key is made of, in UTF-8
};
