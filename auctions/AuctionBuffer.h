#pragma once

#include <QString>

// The auction chosen with "Użyj" in the auction list, as the bank transfer
// screen takes it over. The amount is text ("1234,50"); adres is the postal
// code, city and street in one line.
struct ChosenAuction {
  QString aukcje_nick;
  QString aukcje_nr;
  QString aukcje_kth_nazwa;
  QString aukcje_kth_nazwa1;
  QString aukcje_kth_konto_lk;
  QString aukcje_kth_konto_bank;
  QString aukcje_kth_konto_konto;
  QString aukcje_kwota;
  QString adres;
};
