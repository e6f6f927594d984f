#pragma once

#include <QDate>
#include <QString>
#include <QtGlobal>

#include "domain/DocumentState.h"

// A bank document: a transfer or deposit, an incoming payment or a cyclic
// template, as an entry screen builds it from its fields and hands it to
// BankDocument to store. The fields are named after the columns of
// kartoteka.
struct BankTransfer {
  qint32 id_kontrah = 0;
  qint32 id_my = 0;
  QString my_nazwa;
  QString my_adres;
  QString my_lk;
  QString my_bank;
  QString my_konto;
  QString dost_nazwa;
  QString dost_adres;
  QString dost_lk;
  QString dost_bank;
  QString dost_konto;
  QString tytulem;
  QString tytulemcd;
  QString kwota;
  // The split payment (MPP): VAT amount, supplier's NIP, invoice number;
  // stored documents only, empty for an ordinary transfer.
  QString mpp_vat;
  QString mpp_nip;
  QString mpp_faktura;
  QDate data;
  DocumentState bufor = DocumentState::Approved;

  bool operator==(const BankTransfer&) const = default;
};
