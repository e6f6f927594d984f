#pragma once

#include <QChar>
#include <QString>
#include <QStringList>
#include <map>

struct BankProfile;

// The details (:86:) of one movement read through a bank profile.
struct StatementDetails {
  QString kod;                     // the bank's operation code, e.g. "020"
  QChar separator;                 // of the sub-fields; null without them
  std::map<int, QString> podpola;  // numbered sub-fields, in number order
  std::map<QString, QString> etykiety;  // labelled text: "OD" -> "...", in capitals
  QString tytul;
  QString nazwa;     // the counterparty's name as the bank gives it
  QString adres;     // its address, where the bank gives it apart
  QString rachunek;  // the counterparty's Polish account: 26 digits, or empty
  QString nip;       // a valid NIP found in the title or name: 10 digits, or empty
  QString ksef;      // the KSeF number in the title, or empty
  QStringList faktury;  // the invoice numbers in the title
  QString tekst;        // the whole details as one line, for messages and lists
};

// The character that opens the sub-fields of the details, read from them:
// the one right after the operation code (up to four digits, or none), when
// it is one of "~", "^", "<", "+", "|", "?" and two digits follow it; null
// for details without sub-fields.
QChar separator_podpol(const QStringList& wiersze);

// Reads the details of a movement. The lines are joined exactly as written,
// blanks at their ends kept: a sub-field or a text continued on the next
// line goes on as the bank cut it.
// - With sub-fields (separator_podpol): the profile says which hold the
//   title, the name and the address; the account comes from the IBAN
//   sub-field, else from bank and account number together.
// - Without: labelled text ("Z RACH.:" or "NA RACH.:" the account, "OD:" or
//   "DLA:" the name, "TYT.:" the title, in any letter case, parts separated
//   by "; "); details with none of these labels are the title as they stand.
// The NIP comes from "NIP" followed by ten digits (dashes and blanks
// allowed) or from "/IDC/" of a split payment, only with a right check
// digit; the KSeF and invoice numbers from the title (TitleReferences).
StatementDetails rozbij_szczegoly(const QStringList& wiersze, const BankProfile& profil);

// The 26 digits of a Polish account written as NRB or IBAN ("PL" and blanks
// allowed, a leading "/" too) with right check digits; empty for anything
// else, an account of all zeros included.
QString numer_rachunku(const QString& tekst);
