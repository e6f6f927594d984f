#pragma once

#include <QDate>
#include <QString>

#include "domain/DocumentState.h"

// A ZUS payment: what the ZUS screen prints or stores, what a
// stored document or template is loaded into, and what the ZUS printouts
// draw. The fields are named after the columns of kartotekazus and
// kartotekazuscykl.
struct ZusPayment {
  // ZUS account: check digits and the other 24 digits as a template keeps
  // them, or the whole 26-digit fund account of a document in rachkontozus;
  // for a payment to the payer's contribution account (NRS) its 26 digits
  // in rachkontozus and celkontozus.
  QString lkkontozus;
  QString rachkontozus;
  // Fund account of a template; the NRS of a payment to it.
  QString celkontozus;
  // The title of a payment to the NRS ("Składki ZUS 11/2026"); empty for
  // a payment to a fund.
  QString tytul;
  QString nazwaplatnik;
  QString nazwacdplatnik;
  // Digits only.
  QString nipplatnik;
  QString lkplatnik;
  QString bankplatnik;
  // Payer's account, or the amount spelled out for a cash deposit.
  QString rachunekplatnik;
  // Type of the second identifier: R, P, 1 or 2.
  QString iduzup;
  QString numeriduzup;
  QString deklaracja1;
  QString deklaracja2;
  QString nrdeklaracji;
  // Payment type: S, M, U, T, D, E, A or K.
  QString typwplaty;
  QString symbol;
  // Decimal comma, two decimals.
  QString kwota;
  QString nrdecyzji;
  // Stored for later printing (a working copy) or approved.
  DocumentState bufor = DocumentState::Approved;
  QDate data;
  // id1 of the payer in my as decimal text; "0" when typed by hand.
  QString id_platnik;
};
