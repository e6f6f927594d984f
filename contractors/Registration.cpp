#include "contractors/Registration.h"

#include "contractors/ContractorChooser.h"
#include "contractors/ContractorListWindow.h"
#include "widgets/ScreenRegistry.h"

void zarejestruj_ekrany_kontrahenci() {
  set_contractor_list_opener(&ContractorListWindow::otworz);
  ekrany::zarejestruj(QStringLiteral("kontrachenci"), [] { browse_contractors(ContractorPurpose::Recipient); });
  ekrany::zarejestruj(QStringLiteral("my"), [] { browse_contractors(ContractorPurpose::OwnCompany); });
}
