#pragma once

#include <QString>
#include <QStringList>
#include <map>

struct ProfilBanku;

// The details (:86:) of one movement read through a bank profile.
struct SzczegolyOperacji {
  QString kod;                     // the bank's operation code, e.g. "020"
  std::map<int, QString> podpola;  // numbered sub-fields, in number order
  QString tytul;
  QString nazwa;     // the counterparty's name (and address) as the bank gives it
  QString rachunek;  // the counterparty's Polish account: 26 digits, or empty
  QString nip;       // a valid NIP found in the title or name: 10 digits, or empty
  QString tekst;     // the whole details as one line, for messages and lists
};

// Splits the lines of :86: by the profile's separator. The lines are joined
// as they are (a sub-field may run on into the next line); details without
// any sub-field are taken whole as the title, with lines joined by a blank.
// The account comes from the IBAN sub-field, else from bank and account
// number together; the NIP from "NIP" followed by ten digits (dashes and
// blanks allowed) or from "/IDC/" of a split payment, and only when its
// check digit is right.
SzczegolyOperacji rozbij_szczegoly(const QStringList& wiersze, const ProfilBanku& profil);

// The 26 digits of a Polish account written as NRB or IBAN ("PL" and blanks
// allowed, a leading "/" too); empty for anything else.
QString numer_rachunku(const QString& tekst);
