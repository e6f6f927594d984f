#pragma once

#include <functional>
#include <optional>

#include "domain/Contractor.h"
#include "contractors/ContractorPurpose.h"

// Choosing a contractor: a screen opens the contractor list for a purpose
// and gets the row chosen with "Użyj" back as a value.
//
//   choose_contractor(ContractorPurpose::TaxOffice, [ekran = QPointer(this)](const Contractor& c) {
//     if (ekran) ekran->pokaz_urzad(c);
//   });
using ContractorChosen = std::function<void(const Contractor&)>;

// Opens the list for the purpose, modeless, offering "Użyj"; chosen gets the
// row handed over (never, when the list closes otherwise).
void choose_contractor(ContractorPurpose purpose, ContractorChosen chosen);

// Opens the list for the purpose, application-modal, offering "Użyj", and
// returns the row handed over; nothing when the list closes otherwise.
std::optional<Contractor> choose_contractor_modal(ContractorPurpose purpose);

// Opens the list for the purpose to browse and edit it, without "Użyj".
void browse_contractors(ContractorPurpose purpose);

// How the list is opened: offering "Użyj" when chosen is set, modal or
// not; a modal opening returns the row handed over. The program sets the
// contractor list window; tests set their own.
using ContractorListOpener =
    std::function<std::optional<Contractor>(ContractorPurpose purpose, bool modal, ContractorChosen chosen)>;
void set_contractor_list_opener(ContractorListOpener opener);
