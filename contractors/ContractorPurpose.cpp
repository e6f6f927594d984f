/*
 * Sorts the purposes by table, name length and starting place. Each function works from its
 * argument alone and keeps no state.
 */
#include "contractors/ContractorPurpose.h"

ContractorTable table_of(ContractorPurpose purpose) {
  switch (purpose) {
    case ContractorPurpose::OwnCompany:
    case ContractorPurpose::ZusPayer:
    case ContractorPurpose::TaxPayer:
    case ContractorPurpose::CollectivePayer:
    case ContractorPurpose::StatementCompany:
    case ContractorPurpose::CyclicCompany:
    case ContractorPurpose::ReportCompany: return ContractorTable::OwnCompanies;
    // A purpose not listed above, a newly added one included, lists contractors, so a new
    // own-company purpose needs its own case.
    default: return ContractorTable::Contractors;
  }
}

int longest_name(ContractorPurpose purpose) {
  return purpose == ContractorPurpose::ZusPayer || purpose == ContractorPurpose::TaxOffice ||
                 purpose == ContractorPurpose::TaxPayer
             ? 54
             : 100;
}

bool starts_on_tax_offices(ContractorPurpose purpose) { return purpose == ContractorPurpose::TaxOffice; }
