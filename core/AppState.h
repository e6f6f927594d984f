#pragma once

#include <QDate>
#include <QString>

#include "auctions/AuctionBuffer.h"
#include "bank/DocumentBuffer.h"
#include "contractors/ContractorBuffer.h"
#include "core/Database.h"

// The process-wide state of the main program, kept in one object so that a
// test can start from a clean slate with resetuj_stan().
struct AppState {
  // The one connection every screen and record works through.
  Database baza_danych;
  QString katalog_bazy;
  QString plik_bazy;

  // The folder of the program and of bazapath.ini; empty means the folder
  // of the executable.
  QString katalog_programu;

  // Today's date at the moment the main window loaded.
  QDate data_startu;

  // Print settings held for the whole run (replaced by the options screen).
  int RodzajWydruku = 0;
  int WydrukKolorowy = 1;
  int DrukujWKratkach = 0;

  // Kind of the current print job and contractor pick (0 bank transfer,
  // 1 ZUS, 2 tax, 3 collective order, 4 account statement, 5 report).
  int JakiDokument = 0;
  // Caller mode of the contractor list.
  int tryb_kartoteki = 0;
  int kartoteka_otwarta = 0;

  // The bank document an entry screen is about to store.
  DaneDokumentu bufor_dokumentu;

  // Selection buffers: the contractor or own company chosen last with
  // "Użyj", the default own company, and the tax office and payers chosen
  // for the tax and ZUS payments.
  DaneKontrahenta wybrany_kontrahent;
  DaneKontrahenta domyslna_firma;
  DaneKontrahenta wybrany_urzad;
  DaneKontrahenta wybrany_platnik_us;
  DaneKontrahenta wybrany_platnik_zus;

  // The auction handed to the bank transfer screen by the auction list.
  WybranaAukcja wybrana_aukcja;
};

AppState& stan();
// Drops the whole state (closing the database) and starts a fresh one.
void resetuj_stan();

// The program folder, and bazapath.ini inside it.
QString katalog_programu();
QString sciezka_ini();
