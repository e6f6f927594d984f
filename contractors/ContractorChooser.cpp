#include "contractors/ContractorChooser.h"

#include <utility>

namespace {
ContractorListOpener& list_opener() {
  static ContractorListOpener opener;
  return opener;
}
}  // namespace

void set_contractor_list_opener(ContractorListOpener opener) { list_opener() = std::move(opener); }

void choose_contractor(ContractorPurpose purpose, ContractorChosen chosen) {
  if (list_opener()) list_opener()(purpose, false, std::move(chosen));
}

std::optional<Contractor> choose_contractor_modal(ContractorPurpose purpose) {
  if (!list_opener()) return std::nullopt;
  // A modal list hands its row back as the result; it still needs a step to
  // offer "Użyj".
  return list_opener()(purpose, true, [](const Contractor&) {});
}

void browse_contractors(ContractorPurpose purpose) {
  if (list_opener()) list_opener()(purpose, false, {});
}
