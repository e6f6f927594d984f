#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <cstdint>

// One payment order as it leaves the program in a bank file: plain data, no
// database and no widgets. Amounts are whole grosze.

// A party of the order: name, address lines and the 26-digit account (NRB;
// blanks and dashes are allowed, only the digits count).
struct OrderParty {
  QString nazwa;
  QStringList adres;
  QString rachunek;
};

enum class OrderKind {
  Transfer,      // an ordinary bank transfer
  ZusNrs,        // ZUS contributions to the payer's own contribution account (NRS)
  ZusFunds,      // ZUS contributions the old way, to the fund accounts, with the payer's data
  Tax,           // a payment to a tax office
  SplitPayment,  // a transfer in the split payment mechanism (MPP)
};

// The payer's data that the old fund-account ZUS payment carries.
struct OrderZusData {
  QString nip;              // the payer's NIP, 10 digits
  QChar typIdentyfikatora;  // second identifier: 'R' REGON, 'P' PESEL, '1' ID card, '2' passport
  QString identyfikator;    // up to 14 characters
  QChar typWplaty;          // 'S', 'M', 'U', 'T', 'D', 'E', 'A', 'B', 'K'
  QString deklaracja;       // year, month and number of the declaration: RRRRMMNN
  QString numerDecyzji;     // decision, agreement or enforcement title number, may be empty
};

// The tax part of a payment to a tax office.
struct OrderTaxData {
  QChar typIdentyfikatora;            // 'N' NIP, 'R' REGON, 'P' PESEL, '1' ID card, '2' passport, '3' other
  QString identyfikator;              // up to 14 characters
  QString okres;                      // e.g. "24M02", "24K03", "24R"; may be empty
  QString symbolFormularza;           // e.g. "VAT7", "PIT37"
  QString identyfikacjaZobowiazania;  // free text naming the obligation, may be empty
};

// The split payment part: the VAT amount, the supplier's NIP and the invoice.
struct OrderMppData {
  std::int64_t kwotaVatGrosze = 0;
  QString nipDostawcy;
  QString numerFaktury;
};

struct PaymentOrder {
  QString identyfikator;  // the document's own reference (register number), names it in messages
  OrderKind rodzaj = OrderKind::Transfer;
  OrderParty platnik;
  OrderParty odbiorca;
  std::int64_t kwotaGrosze = 0;
  QDate dataWykonania;
  QStringList tytul;  // the title as typed, in lines
  OrderZusData zus;
  OrderTaxData podatek;
  OrderMppData mpp;
  // Why the document itself may not be sent (a ZUS fund account after its
  // closing); empty when nothing stands against it.
  QString odmowa;
};

// The digits of an account text, in order (anything else dropped).
QString cyfry_rachunku(const QString& rachunek);

// The eight-digit sort code inside a 26-digit account (digits 3 to 10).
QString numer_rozliczeniowy(const QString& rachunek);

// "1234,56" for an amount in grosze (decimal comma, no thousands separators).
QString kwota_z_groszy(std::int64_t grosze);
