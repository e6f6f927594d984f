#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <cstdint>

#include "bank_export/ExportResult.h"
#include "bank_export/PaymentOrder.h"

// The ISO 20022 credit transfer initiation the Polish banks import,
// pain.001.001.03 (CustomerCreditTransferInitiationV03), in UTF-8. Orders of
// one payer's account and execution date share a payment block; the banks are
// named by their sort codes in the Polish clearing system (PLKNR) or, when
// chosen, by their BIC (see Pain001BankForm). The title
// goes as unstructured remittance information, in the same tagged forms as in
// the Elixir-O file (the split payment's "/VAT/…/IDC/…/INV/…/TXT/…" as
// mBank's description reads it); payments to a tax office are marked with the
// category purpose TAXS, split payments with the local instrument "53" (the
// Elixir classification of a split payment, as BNP Paribas's description asks
// for it).

// How the accounts are written: IBAN ("PL" and the 26 digits, as the Polish
// banks' association recommends and most banks read) or the bare 26 digits
// as another identifier (Othr/Id, as BNP Paribas's description gives them).
enum class Pain001AccountForm { Iban, Nrb };

// How the banks are named: by the sort code in the Polish clearing system
// (ClrSysMmbId with PLKNR, the safe default every bank's description takes)
// or by the BIC the bank list read from the central bank's register gives; a
// bank the list has no BIC for keeps its sort code, and the result says so.
enum class Pain001BankForm { SortCode, Bic };

inline constexpr std::int64_t kMaksKwotaPain001 = 999999999999999999;  // eighteen digits in all
inline const QString kPrzestrzenPain001 = QStringLiteral("urn:iso:std:iso:20022:tech:xsd:pain.001.001.03");

struct Pain001Options {
  QString idKomunikatu;  // unique for the bank, at most 35 characters
  QDateTime utworzono;
  Pain001AccountForm rachunek = Pain001AccountForm::Iban;
  Pain001BankForm bank = Pain001BankForm::SortCode;
};

// Checks every order (see bledy_zlecenia), writes those that pass. With no
// order to write the file is empty.
ExportResult eksport_pain001(const QList<PaymentOrder>& zlecenia, const Pain001Options& opcje);
