#pragma once

#include <QDate>
#include <QString>

#include "printing/PaymentMode.h"

// What the bank transfer screen hands its printouts in the print job.

// The print buffer of the full form: the screen's boxes, each trimmed.
struct TransferPrintText {
  QString dost_nazwa;
  QString dost_adres;
  QString dost_lk;
  // Bank number followed directly by the account number.
  QString dost_bank_konto;
  // The recipient's NIP when the screen knows it (for the payment code).
  QString dost_nip;
  QString my_nazwa;
  QString my_adres;
  // Empty for a cash deposit.
  QString my_lk;
  // Bank number and account; for a cash deposit the amount in words.
  QString my_bank_konto;
  QString kwota;
  // The first three characters of the currency.
  QString waluta;
  QString tytulem;
  QString tytulemcd;
  // The document date as the screen shows it.
  QString data;
};

// The per-character copies of the overprint: the boxes as they stand (the
// payer account trimmed). Element i of a field is character i of its text;
// the elements past the end are empty.
struct TransferCharacters {
  QString dost_nazwa;
  QString dost_adres;
  QString dost_lk;
  QString dost_bank;
  // Empty when the box is blank.
  QString dost_konto;
  QString my_nazwa;
  QString my_adres;
  QString my_lk;
  QString my_bank;
  QString my_konto;
  QString tytulem;
  QString tytulemcd;
  // The first three characters of the currency.
  QString znaki_waluty;
  // The trimmed amount, handed over as one text.
  QString kwota;

  // Element i of a field: its character i, or an empty text.
  static QString znak(const QString& pole, qsizetype i) {
    return i >= 0 && i < pole.size() ? QString(pole[i]) : QString();
  }
};

// A bank transfer or cash deposit as its printouts draw it: the print text
// of the full form, the characters of the overprint, whether it is a
// transfer or a deposit, and the date printed on it (when printDate).
struct TransferPrint {
  TransferPrintText text;
  TransferCharacters characters;
  PaymentMode mode = PaymentMode::Transfer;
  bool printDate = false;
  QDate date;
};
