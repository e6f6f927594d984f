#pragma once

#include <QDate>
#include <QString>
#include <QtGlobal>

#include "domain/DocumentState.h"

// The bank document buffer: an entry screen clears it and fills it from its
// fields right before a save, and BankDocument stores it. The fields are
// named after the columns of kartoteka.
struct DocumentBuffer {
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
};
