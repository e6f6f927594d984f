#include "auctions/Registration.h"

#include "auctions/AuctionListWindow.h"
#include "widgets/ScreenRegistry.h"

void zarejestruj_ekrany_aukcje() { ekrany::zarejestruj(kEkranAukcji, &AuctionListWindow::otworz); }
