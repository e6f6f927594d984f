#pragma once

#include <QList>
#include <QString>
#include <cstdint>

#include "bank_export/ExportResult.h"
#include "bank_export/FileEncoding.h"
#include "bank_export/PaymentOrder.h"

// The Elixir-O import file (".pli") the Polish banks' electronic banking
// takes: one order a line ending CR LF, sixteen comma-separated fields, texts
// in double quotes, the lines of a multi-line text joined by "|":
//   1 order type (110, a transfer)      9 recipient's name and address, 4 x 35
//   2 execution date, YYYYMMDD         10 0
//   3 amount in grosze                 11 recipient's bank sort code
//   4 payer's bank sort code           12 title, 4 x 35
//   5 0                                13 empty
//   6 payer's account (26 digits)      14 empty
//   7 recipient's account              15 classification of the order
//   8 payer's name and address, 4 x 35 16 empty
// Every order, ZUS and tax payments included, is message type 110 (as PKO
// BP's and ING's descriptions of the file give it); the classification tells
// the banks an ordinary transfer and a ZUS payment (51), a payment to a tax
// office (71) and a split payment (53); the codes differ between banks in
// places, so each is an option. Texts hold only the characters of
// bank_export/ElixirCharacters.h; the others are changed and listed.

inline constexpr std::int64_t kMaksKwotaElixir = 999999999999999;  // fifteen digits of grosze
inline constexpr int kDlugoscLiniiElixir = 35;
inline constexpr int kLiniiElixir = 4;

struct ElixirOptions {
  FileEncoding kodowanie = FileEncoding::Windows1250;
  QString klasyfikacjaPrzelewu = QStringLiteral("51");
  QString klasyfikacjaZus = QStringLiteral("51");
  QString klasyfikacjaPodatku = QStringLiteral("71");
  QString klasyfikacjaMpp = QStringLiteral("53");
};

// Checks every order (see bledy_zlecenia), writes those that pass.
ExportResult eksport_elixir(const QList<PaymentOrder>& zlecenia, const ElixirOptions& opcje = {});

// The name and address in at most four lines of 35 characters: the name (in
// as many lines as it needs) and then the address lines, each cut to 35,
// whatever does not fit left off.
QStringList linie_nazwy_i_adresu(const OrderParty& strona);
