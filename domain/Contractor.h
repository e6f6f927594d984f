#pragma once

#include <QString>
#include <QtGlobal>

// The table a contractor comes from: the contractors (kontrach) or the own
// companies (my).
enum class ContractorTable : qint16 { Contractors = 0, OwnCompanies = 1 };

// A contractor, tax office or own company as a document takes it: what the
// contractor list hands over with "Użyj", and the default own company. The
// account is the suggested one of the row.
struct Contractor {
  qint32 id1 = 0;
  ContractorTable tabela = ContractorTable::Contractors;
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
  // Auction mark of the row.
  qint16 aukcja = 0;
};
