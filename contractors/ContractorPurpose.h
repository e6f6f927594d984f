#pragma once

#include "domain/Contractor.h"

// What a screen opens the contractor list for. The purpose decides the
// table listed, where the list starts, how long a name it hands over, and
// whether an open list can serve the new request as it is.
enum class ContractorPurpose {
  // A transfer's recipient; also the list "Kontrahenci" of the main menu.
  Recipient,
  // A transfer's payer; also the list "Nasze Firmy" of the main menu.
  OwnCompany,
  ZusPayer,
  TaxOffice,
  TaxPayer,
  CollectivePayer,
  StatementCompany,
  IncomingPaymentPayer,
  CyclicCompany,
  ReportCompany,
  ReportRecipient,
  AuctionBuyer,
  ImportedPayer,
};

ContractorTable table_of(ContractorPurpose purpose);

// The longest name the screens of the purpose take: 54 characters for the
// ZUS and tax forms, 100 for the others.
int longest_name(ContractorPurpose purpose);

// The tax office is looked for among the offices: the list starts there.
bool starts_on_tax_offices(ContractorPurpose purpose);
