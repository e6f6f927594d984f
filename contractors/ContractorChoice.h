#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>

#include "domain/ContractorBuffer.h"

// The card of the contractor list as "Użyj" hands it over: the boxes as
// typed, the account that "Podpowiadaj" suggests, the hidden auction mark.
struct WybranaKarta {
  QString id1;
  QString nazwa;
  QString ulica;
  QString numerdomu;
  QString numermieszk;
  QString miejscowosc;
  QString kod;
  QString nip;
  QString regon;
  QString pesel;
  // An own company's NRS.
  QString nrs;
  QString lk;
  QString nr_banku;
  QString rachunek;
  qint16 aukcja = 0;
};

// The selection buffer of a caller mode: the ZUS payer (4), the tax payer
// (7), the tax office (6), and wybrany_kontrahent for every other mode.
DaneKontrahenta& bufor_wyboru(int tryb);

// The longest name the screens of the mode take: 54 characters for the ZUS
// and tax forms (modes 4, 6 and 7), 100 for the others.
int najdluzsza_nazwa(int tryb);

// Puts the chosen row into the buffer of the mode (values trimmed, the
// postal code as typed, the name cut to the mode's length) after handing
// its id to the step set with przy_wyborze_kontrahenta. The short name,
// bank name and telephones of the buffer are left as they were.
void przekaz_wybrany(int tryb, const WybranaKarta& karta);

// What the document being typed does with the id of a row chosen with
// "Użyj" in a caller mode (set by the bank subsystem at start).
void przy_wyborze_kontrahenta(std::function<void(int tryb, qint32 id)> krok);
