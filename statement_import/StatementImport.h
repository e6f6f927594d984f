#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QtGlobal>
#include <stdexcept>
#include <vector>

#include "domain/Money.h"
#include "statement_import/TextEncoding.h"

class Database;
class QIODevice;

// How a statement file is to be read: its code page and bank profile
// (empty: chosen from the file, see wybierz_profil).
struct ImportSettings {
  TextEncoding kodowanie = TextEncoding::Detect;
  QString profil;
};

// A movement the import could not tie to a contractor or a document.
struct UnmatchedMovement {
  qint32 nr_id = 0;  // the incoming payment stored (kartotekawplywy); 0 for a debit
  QDate data;
  QString kwota;  // signed, as stored
  QString nazwa;  // the counterparty as the bank names it
  QString tytul;
  QString rachunek;  // the counterparty's account, 26 digits or empty
  QString nip;
};

// A debit that may pay a document, but on nothing surer than its amount, its
// date and maybe an invoice number: the bank names no counterparty account,
// or the document none. Stored only when the user confirms it
// (potwierdz_zaplate).
struct PaymentProposal {
  UnmatchedMovement operacja;
  QString tabela;  // of the document
  qint32 nr_id = 0;
  QDate data_dokumentu;
  QString opis;  // the document's recipient
  // What confirming stores: the movement's key, the own account, its
  // booking date and signed amount as stored, the bank's reference.
  QString klucz;
  QString rachunek_wlasny;
  QString data;
  QString referencja;
};

// The closing balance the bank gives for an own account.
struct AccountBalance {
  QString rachunek;
  qint32 id_my = 0;
  QDate data;
  Money kwota;
};

struct ImportResult {
  QString profil;
  QString powod_profilu;  // why it was chosen; empty when the user chose it
  QString uklad;          // how the details are written (opis_ukladu)
  TextEncoding kodowanie = TextEncoding::Cp852;
  bool kodowanie_wykryte = false;
  int przeczytane = 0;  // movements in the file
  int wplywy = 0;       // stored as incoming payments (reversals included)
  int dopasowane = 0;   // debits that marked a document paid
  int juz_byly = 0;     // imported before, left alone
  std::vector<UnmatchedMovement> wplywy_bez_kontrahenta;
  std::vector<UnmatchedMovement> obciazenia_bez_dokumentu;
  std::vector<PaymentProposal> propozycje;
  std::vector<AccountBalance> salda;  // the closing balance of the last page of each account

  int bez_pary() const {
    return static_cast<int>(wplywy_bez_kontrahenta.size() + obciazenia_bez_dokumentu.size() +
                            propozycje.size());
  }
};

// A file that cannot be imported: unreadable, cut off, an interim report, out
// of balance, in a currency other than the złoty, or of an account of none of
// the own companies. The text is the Polish message.
class ImportError : public std::runtime_error {
 public:
  explicit ImportError(const QString& opis) : std::runtime_error(opis.toStdString()), opis_(opis) {}
  const QString& opis() const { return opis_; }

 private:
  QString opis_;
};

// Imports an MT940 file into the database in one transaction: every page is
// read and checked first, and a failure stores nothing.
// - Only statements of złoty accounts are taken: the documents and incoming
//   payments are all in złoty, so a statement in another currency is
//   refused whole.
// - A credit becomes an incoming payment (kartotekawplywy) of the own company
//   whose account the statement is of, dated with the booking date; its
//   payer is the contractor with the counterparty's account, else the one
//   with the NIP named in the details, else nobody (listed, with the name
//   and address the bank gives).
// - A reversal is stored as an incoming payment too, with a minus for the
//   reversal of a credit, so the stored movements add up to the bank's
//   balance.
// - A debit marks the document it surely pays (DocumentMatcher) paid
//   with the booking date; a document it may pay is only proposed; one
//   without a document is listed. Those two store nothing, so a later import
//   can still match them.
// - A movement stored before (wyciag_operacje) is counted and left alone.
// Throws ImportError for a bad file, AppError when the database fails.
ImportResult importuj_wyciag(Database& db, QIODevice& plik, const ImportSettings& ustawienia = {});
ImportResult importuj_wyciag(Database& db, const QByteArray& plik, const ImportSettings& ustawienia = {});

// Stores a proposal the user confirmed: the document is marked paid with the
// booking date and the movement counted as imported. Throws ImportError when
// the document was meanwhile paid or removed, AppError when the database
// fails.
void potwierdz_zaplate(Database& db, const PaymentProposal& p);

// The bank's balance that a statement of the own company shows: the one of
// the account (26 digits) when the import had it, else the last one of the
// company's other accounts; nullptr when the import had none of the company.
const AccountBalance* saldo_firmy(const std::vector<AccountBalance>& salda, const QString& rachunek,
                                  qint32 id_my);

// Makes the contractor the payer of a stored incoming payment: its key, name
// and address. Throws AppError (also when either row is missing).
void przypisz_platnika(Database& db, qint32 nr_id_wplywu, qint32 id_kontrah);
