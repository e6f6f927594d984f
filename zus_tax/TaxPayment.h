#pragma once

#include <QString>

// The tax document as the tax printouts draw it; the fields are named after
// the columns of kartotekaskarbowy.
struct TaxPayment {
  QString nazwaus;
  QString nazwacdus;
  QString uslk;
  QString usbank;
  QString usrachunek;
  // Decimal comma, two decimals.
  QString kwota;
  QString lkplatnik;
  QString bankplatnik;
  // Payer's account, or the amount spelled out for a cash deposit.
  QString rachunekplatnik;
  QString nazwaplatnik;
  QString nazwacdplatnik;
  // Digits only.
  QString iduzup;
  // N, R, P, 1 or 2.
  QString typiduzup;
  QString rokokresu;
  // Empty, R, K, M or D (or what was typed).
  QString typokresu;
  QString nrokresu;
  QString symbolformularza;
  QString identyfikacjazobowiazania;
  QString symbol;
};
