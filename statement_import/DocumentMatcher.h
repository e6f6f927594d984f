#pragma once

#include <QDate>
#include <QString>
#include <QtGlobal>
#include <optional>
#include <unordered_map>
#include <vector>

#include "domain/Money.h"

class Database;

// A stored payment of an own company that a debit of its statement can pay:
// a bank transfer (kartoteka), a ZUS payment (kartotekazus) or a tax payment
// (kartotekaskarbowy) not yet marked paid.
struct PayableDocument {
  QString tabela;
  qint32 nr_id = 0;
  QDate data;
  Money kwota;
  QString rachunek;  // the recipient's account, 26 digits or empty
  QString opis;      // the recipient as the lists show it
  QString tytul;     // the title the document was paid with, where it has one
};

struct StatementDetails;

// The document a debit pays and how sure that is: certain when the
// counterparty's account is the document's recipient account, or the title
// carries the KSeF number the document's title carries; otherwise only a
// proposal for the user to confirm.
struct DocumentMatch {
  PayableDocument dokument;
  bool pewne = false;
};

// The debits of one own account matched to its documents.
class DocumentMatcher {
 public:
  // How far the document's date may lie from the booking date, either way.
  static constexpr int kDni = 5;

  // Reads the unpaid documents of the company dated from od - kDni to
  // do_ + kDni; those that name another account of the company as theirs
  // are left out. Throws AppError.
  DocumentMatcher(Database& db, qint32 id_my, const QString& rachunek, const QDate& od, const QDate& do_);

  // The document a debit pays or may pay: the same amount, a date at most
  // kDni days from the booking, the recipient's account equal to the
  // counterparty's when both are known. Preferred in this order: the account
  // agrees, the KSeF number agrees, an invoice number of the titles agrees;
  // then the nearest date, then the first stored. Each document is given to
  // one debit only (a proposal too), so a taken one is not offered again.
  std::optional<DocumentMatch> dopasuj(const Money& kwota, const QDate& data, const StatementDetails& s);

 private:
  std::vector<PayableDocument> dokumenty_;
  std::vector<bool> wziete_;
  std::unordered_multimap<std::int64_t, std::size_t> po_kwocie_;
};
