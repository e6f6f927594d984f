/*
 * Supplies the test data for ZUS and tax printouts: a filled payment, a default own company in the
 * database, and print data built from the shared state. The last two functions read stan_zus_us()
 * when they are called, so a test has to set the payment and its mode beforehand.
 */
#include "tests/zus_tax/ZusSample.h"

#include "storage/AppState.h"
#include "storage/ContractorSearchKeys.h"
#include "tests/support/DatabaseRows.h"
#include "zus_tax/TaxEntry.h"
#include "zus_tax/ZusEntry.h"
#include "zus_tax/ZusTaxState.h"

ZusPayment przykladowy_zus() {
  ZusPayment d;
  // All 26 digits sit here and lkkontozus stays empty, the way a document keeps its account; tests
  // that need a template split it themselves.
  d.rachkontozus = "83101010230000261395100000";
  d.nazwaplatnik = "Firma Kowalski";
  d.nazwacdplatnik = "Kraków Długa 5/7";
  d.nipplatnik = "1234567890";
  d.lkplatnik = "12";
  d.bankplatnik = "10201026";
  d.rachunekplatnik = "0000111122223333";
  d.iduzup = "R";
  d.numeriduzup = "351234567";
  d.deklaracja1 = "2009";
  d.deklaracja2 = "03";
  d.nrdeklaracji = "01";
  d.typwplaty = "S";
  d.symbol = "ZU";
  d.kwota = "1234,50";
  d.nrdecyzji = "DEC 7";
  d.data = QDate(2009, 3, 5);
  d.id_platnik = "0";
  return d;
}

qint32 wstaw_domyslna_firme() {
  // The columns of the search keys are inserted at %1 and their values bound to the four question
  // marks, so both lists must have four entries in the same order. The keys are built from the
  // same short name, name, town and NIP as the literals, which have to change together.
  stan().baza_danych.exec(
      QStringLiteral(
          "INSERT INTO my (mskrot, mnazwa, mulica, mnumerdomu, mnumermieszk, mkod, mmiejscowosc, mnip, "
          "mregon, mpesel, mlk, mnr_banku, mrachunek1, mdomyslnekonto, mdomyslnafirma, %1) VALUES "
          "('KOW', 'Firma Kowalski', 'Długa', '5', '7', '30-001', 'Kraków', '123-456-78-90', '351234565', "
          "'80010112340', '38', '10201026', '0000111122223333', 0, 1, ?, ?, ?, ?)")
          .arg(klucze_kontrahenta::kolumny(QStringLiteral("my")).join(QStringLiteral(", "))),
      klucze_kontrahenta::wartosci(QStringLiteral("KOW"), QStringLiteral("Firma Kowalski"),
                                   QStringLiteral("Kraków"), QStringLiteral("123-456-78-90")));
  return db_row("SELECT max(id1) AS id FROM my")["id"].toInt();
}

ZusPrint zusPrintOfState(const BoxSettings& b) {
  const ZusTaxState& s = stan_zus_us();
  return makeZusPrint(s.biezacy_zus, s.tryb_wplaty_zus, b.cells, b.printDate, b.date);
}

TaxPrint taxPrintOfState(const BoxSettings& b) {
  const ZusTaxState& s = stan_zus_us();
  return makeTaxPrint(s.biezacy_skarbowy, s.tryb_wplaty_us, b.cells, b.printDate, b.date);
}
