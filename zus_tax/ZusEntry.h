#pragma once

#include <QDate>
#include <QString>

#include "printing/PaymentMode.h"
#include "printing/ZusPrint.h"

struct ZusPayment;

// What the controls of the ZUS screen hold when a command runs.
struct ZusEntry {
  // Hidden fields: the ZUS account of the templates ([zus] lkzus, kontozus).
  QString lkzus;
  QString kontozus;
  QString nazwaplatnik;
  QString nazwacdplatnik;
  QString nipplatnik;
  QString lkplatnik;
  QString bankplatnik;
  QString rachunekplatnik;
  QString numeriduzup;
  QString deklaracja1;
  QString deklaracja2;
  QString nrdeklaracji;
  QString nrdecyzji;
  QString symbol;
  QString kwota;
  QString data;
  QString id_platnik;
  // Paid to the payer's contribution account (NRS) typed in `nrs`, with
  // `tytul` as the transfer's title, in place of a fund.
  bool na_nrs = false;
  QString nrs;
  QString tytul;
  // Positions chosen in the fund, identifier type and payment type lists.
  int fundusz = 0;
  int identyfikator = 0;
  int typ_wplaty = 0;
  // "Wpłata" selected; "Do Bufora" ticked.
  bool wplata = false;
  bool do_bufora = false;
};

// The outcome of sprawdz_pola: the complaints one a line (shown together
// when there are any) and whether one of them stops printing.
struct FieldCheck {
  QString komunikat;
  bool blad = false;
};
FieldCheck sprawdz_pola(const ZusEntry& p, PaymentMode tryb_wplaty_zus);

// The screen into the document buffer for printing or storing: the chosen
// fund's 26-digit account (or the digits of the NRS, with the title) in
// rachkontozus and celkontozus (what the register and the reports list),
// lkkontozus empty. AppError 13 when the date field holds no date.
void przepisz_dane(const ZusEntry& p, ZusPayment& d);
// The screen into the buffer as a template: the ZUS account from the
// settings and the fund in celkontozus (a payment to the NRS keeps the NRS
// in both, and its title); the decision number and the buffer state are
// not copied.
void przepisz_dane_cykl(const ZusEntry& p, ZusPayment& d);

// The 26-digit ZUS account of the document, whichever way it was stored:
// whole in rachkontozus, or split into lkkontozus and rachkontozus.
QString konto_zus(const ZusPayment& d);

// The document as the ZUS form and overprint draw it, in the mode, the cell
// mode and with the date (printed when printDate) the screen gives.
ZusPrint makeZusPrint(const ZusPayment& d, PaymentMode mode, bool cells, bool printDate, const QString& date);

// Whether a stored document or template pays to the payer's contribution
// account: its whole 26-digit account stands in both rachkontozus and
// celkontozus and is none of the four fund accounts. Documents made before
// the NRS keep a fund account, templates the ZUS account of the settings
// beside their fund, and open in the fund mode.
bool platnosc_na_nrs(const ZusPayment& d);

// The title a payment to the NRS starts with: "Składki ZUS MM/RRRR" for the
// month of the declaration (year and month typed), else for the month
// before the payment date (contributions are paid the month after).
QString domyslny_tytul_nrs(const QString& rok, const QString& miesiac, const QDate& data);
