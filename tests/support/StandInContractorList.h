#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "contractors/ContractorChooser.h"

// Stands in for the contractor list while it lives: records the purposes
// the screens open it for and keeps the step of the last one, so a test
// hands a contractor over as "Użyj" would. A modal opening returns
// odpowiedz_modalna.
class StandInContractorList {
 public:
  StandInContractorList() {
    set_contractor_list_opener([this](ContractorPurpose cel, bool modalnie, ContractorChosen wybrany) {
      cele.push_back(cel);
      wybrany_ = std::move(wybrany);
      return modalnie ? odpowiedz_modalna : std::nullopt;
    });
  }
  ~StandInContractorList() { set_contractor_list_opener({}); }
  StandInContractorList(const StandInContractorList&) = delete;
  StandInContractorList& operator=(const StandInContractorList&) = delete;

  // Hands the contractor to the screen that opened the list last; false
  // when none offered "Użyj".
  bool uzyj(const Contractor& k) {
    if (!wybrany_) return false;
    const ContractorChosen wybrany = wybrany_;
    wybrany(k);
    return true;
  }

  std::vector<ContractorPurpose> cele;
  std::optional<Contractor> odpowiedz_modalna;

 private:
  ContractorChosen wybrany_;
};
