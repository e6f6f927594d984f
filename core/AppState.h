#pragma once

#include <QDate>
#include <QList>
#include <QSqlRecord>
#include <QString>
#include <array>

#include "auctions/AuctionBuffer.h"
#include "bank/DocumentBuffer.h"
#include "collective/CollectivePrintData.h"
#include "contractors/ContractorBuffer.h"
#include "core/Database.h"
#include "zus_tax/TaxBuffer.h"
#include "zus_tax/TaxRecord.h"
#include "zus_tax/ZusBuffer.h"
#include "printing/TransferPrintData.h"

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

  // State of the current print job: box mode copied from the print dialog,
  // 1 during a real print run and 0 during a preview run, orientation
  // (1 landscape), the preview page being drawn, and the overprint
  // calibration values in millimetres ([parametry_nadruku] 0..25).
  int FlagaKratek = 0;
  int CzyDrukowanie = 0;
  int Orientacja = 0;
  int NrStronyPodgladu = 0;
  std::array<double, 26> ParametryNadruku{};

  // Rows the statement and report printouts read; emptied when the print
  // dialog closes.
  QList<QSqlRecord> zestaw_roboczy;
  // The temporary table of the account statement; the print dialog drops it
  // when it closes.
  QString tabela_zestawienia;

  // The table the incoming payment dialog stores into: 0 kartotekawplywy
  // (the statement's credits), 1 kartoteka (its debits).
  int jakie_wplywy = 0;
  // The header of the statement printout.
  NaglowekZestawienia naglowek_zestawienia;
  // The collective order to print: its header and its lines (liczba + 1
  // slots, the ones beyond the stored lines empty).
  NaglowekZbiorczego zbiorczy_naglowek;
  std::vector<PozycjaZbiorczego> zbiorcze_pozycje;

  // The register's mark that removes a printed working copy after printing:
  // set (1), the document's nr_id and its kind (0 bank, 1 ZUS, 2 tax); and
  // the document kinds the register and the cyclic documents window show.
  int cykl_pzs = 0;
  int usun_po_wydruku = 0;
  int nr_usun_po_wydruku = 0;
  int rodzaj_usun_po_wydruku = 0;
  int rejestr_pzs = 0;

  // The ZUS document of the ZUS screen and its printouts; its transfer (0)
  // or deposit (1) mode and whether the texts go into the boxes one
  // character each (1). The printouts also take the date the screen shows
  // and whether it is to be printed.
  DaneZus biezacy_zus;
  int tryb_wplaty_zus = 0;
  int zus_w_kratkach = 0;
  int DrukujDateZus = 0;
  QString DataDoWydrukuZus;

  // The tax document of the tax screen as its printouts draw it, and as it
  // is stored; transfer (0) or deposit (1) mode, the box mode, and the date
  // the screen shows with whether it is to be printed.
  DaneSkarbowe biezacy_skarbowy;
  clsSkarbowy dokument_skarbowy;
  int tryb_wplaty_us = 0;
  int us_w_kratkach = 0;
  int DrukujDateUs = 0;
  QString DataDoWydrukuUs;

  // The bank transfer of the current print job, set by its entry screen:
  // 0 transfer, 1 cash deposit; whether the date is printed and which one;
  // the print buffer of the full form and the per-character copies of the
  // overprint.
  int tryb_wplaty_bank = 0;
  bool DrukujDate = false;
  QDate DataDoWydruku;
  DaneWydruku BuforWydruku;
  ZnakiPrzelewu znaki_przelewu;
};

AppState& stan();
// Drops the whole state (closing the database) and starts a fresh one.
void resetuj_stan();

// The program folder, and bazapath.ini inside it.
QString katalog_programu();
QString sciezka_ini();
