#pragma once

#include <QString>
#include <QtGlobal>

// A contractor, tax office or own company chosen for a document: what the
// contractor list hands to the screens, and the default own company. The
// account is the suggested one of the row.
struct DaneKontrahenta {
  qint32 id1 = 0;
  QString nazwa;
  QString ulica;
  QString lk;
  QString nr_banku;
  QString numerdomu;
  QString numermieszk;
  QString rachunek;
  QString miejscowosc;
  QString regon;
  QString pesel;
  QString nip;
  // An own company's individual ZUS contribution account (NRS).
  QString nrs;
  // Filled for the default own company only.
  QString skrot;
  QString w_banku;
  QString telefon1;
  QString telefon2;
  QString kod;
  // Auction buyer's nick; nothing fills it.
  QString nick;
  // Auction mark (always 0 from the contractor list).
  qint16 aukcja = 0;
};
