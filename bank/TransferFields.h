#pragma once

#include <QDate>
#include <QString>

#include "bank/BankTransfer.h"
#include "bank_export/PaymentOrder.h"
#include "printing/TransferPrintData.h"

// The boxes of the bank transfer screen as they stand, and what the screen
// makes of them: the warnings, the document to store and the print data.
struct TransferFields {
  // "Odbiorca": name, name cd., check digits, bank, account, hidden id.
  QString dost_nazwa;
  QString dost_adres;
  QString dost_lk;
  QString dost_bank;
  QString dost_konto;
  QString id_kontrah;
  // The recipient's NIP: the supplier's of a split payment, else the chosen
  // contractor's; empty when not known.
  QString dost_nip;
  // "Wystawiający"; in deposit mode my_konto holds the amount in words.
  QString my_nazwa;
  QString my_adres;
  QString my_lk;
  QString my_bank;
  QString my_konto;
  QString id_my;
  QString tytulem;
  QString tytulemcd;
  QString kwota;
  // The date box (short date format) and the currency box.
  QString data;
  QString waluta;
  bool drukuj_date = false;
  bool uzyj_bufora = false;
  // 0 "Przelew", 1 "Wpłata".
  int tryb_wplaty = 0;
  // "Płatność podzielona (MPP)" with its VAT amount, supplier's NIP and
  // invoice number.
  bool mpp = false;
  QString mpp_vat;
  QString mpp_nip;
  QString mpp_faktura;
};

// Missing names, addresses and accounts, one line each in the order the
// screen checks them; empty when nothing is missing.
QString ostrzezenia(const TransferFields& p);

// The document to store: the boxes as they stand, the ids as numbers (0
// when empty), a working copy with "Użyj bufora". A cyclic template is always
// stored approved.
BankTransfer dokument_z_pol(const TransferFields& p, bool cykl = false);

// The order the screen shows, for the bank export (bank_export/), named
// "przelew z ekranu".
PaymentOrder zlecenie_z_pol(const TransferFields& p);

// The print buffer of the full form, each value trimmed.
TransferPrintText wydruk_z_pol(const TransferFields& p);
// The per-character copies of the overprint.
TransferCharacters znaki_z_pol(const TransferFields& p);
