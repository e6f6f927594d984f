#pragma once

#include <QSqlRecord>
#include <QString>

#include "auctions/AuctionBuffer.h"

// "Użyj" of the auction list: copies the auction's row into the hand-over
// record. Nick, number, both names, the three account parts and the amount
// are copied when their column is not NULL (otherwise that element stays as
// it was); adres is always rebuilt from the postal code, then a blank and
// the city, then a blank and the street, each part only when not NULL.
void przekaz_aukcje(const QSqlRecord& wiersz, ChosenAuction& cel);

// What the bank transfer screen puts into its boxes for a handed-over
// auction.
struct AuctionHandOver {
  QString tytulem;     // title, line 1
  QString dost_nazwa;  // recipient name
  QString dost_adres;  // recipient name cd.
  QString dost_lk;
  QString dost_bank;
  QString dost_konto;
  QString kwota;
};

AuctionHandOver przelew_z_aukcji(const ChosenAuction& aukcja);
