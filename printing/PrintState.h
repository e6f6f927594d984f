#pragma once

#include <QDate>
#include <QList>
#include <QSqlRecord>
#include <QString>
#include <array>

#include "domain/DocumentKind.h"
#include "storage/SubsystemState.h"
#include "printing/PaymentMode.h"
#include "printing/PrintPurpose.h"
#include "printing/StatementHeader.h"
#include "printing/TransferPrintData.h"

struct StanWydruku {
  // Kind of the current print job and contractor pick.
  RodzajDokumentu JakiDokument = RodzajDokumentu::Przelew;

  // State of the current print job: box mode copied from the print dialog,
  // whether it goes to the printer or the preview, orientation
  // (1 landscape), the preview page being drawn, and the overprint
  // calibration values in millimetres ([parametry_nadruku] 0..25).
  int FlagaKratek = 0;
  CelWydruku CzyDrukowanie = CelWydruku::Podglad;
  int Orientacja = 0;
  int NrStronyPodgladu = 0;
  std::array<double, 26> ParametryNadruku{};
  // A printing class met an error during the current run (RunFailure.h).
  bool BladWydruku = false;

  // Rows the statement and report printouts read; emptied when the print
  // dialog closes.
  QList<QSqlRecord> zestaw_roboczy;
  // The temporary table of the account statement; the print dialog drops it
  // when it closes.
  QString tabela_zestawienia;
  // The header of the statement and report printouts.
  NaglowekZestawienia naglowek_zestawienia;

  // The register's mark that removes a printed working copy after printing:
  // set (1), the document's nr_id and its kind (0 bank, 1 ZUS, 2 tax); and
  // the document kinds the register shows.
  int usun_po_wydruku = 0;
  int nr_usun_po_wydruku = 0;
  int rodzaj_usun_po_wydruku = 0;
  int rejestr_pzs = 0;

  // The bank transfer of the current print job, set by its entry screen:
  // transfer or cash deposit; whether the date is printed and which one;
  // the print buffer of the full form and the per-character copies of the
  // overprint.
  TrybWplaty tryb_wplaty_bank = TrybWplaty::Przelew;
  // A ZUS payment to the payer's contribution account (NRS) is an ordinary
  // transfer: it prints on the bank transfer's layouts from the same print
  // data, and is still stored as a ZUS document.
  bool zus_jako_przelew = false;
  bool DrukujDate = false;
  QDate DataDoWydruku;
  DaneWydruku BuforWydruku;
  ZnakiPrzelewu znaki_przelewu;
};

inline StanWydruku& stan_wydruku() { return stan_podsystemu<StanWydruku>(); }
